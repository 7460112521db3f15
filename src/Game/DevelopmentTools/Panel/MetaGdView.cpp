/*
 * Fills the main screen's panel with rows and connects each to a cheat or to the game data. The
 * services are looked up on creation, and the first update writes the counters and then makes the
 * rows. A tap starts a routine; the amount rows and the card unlocks hand it a callback that
 * rewrites the counters once it is done. Stage and card progress is changed directly in the data
 * models here, which then save it with ApplyChanges.
 */
#include "Game/DevelopmentTools/Panel/MetaGdView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Engine/Core/Format.h"
#include "Engine/Runtime.h"
#include "Engine/Scene/World.h"
#include "Engine/Ui/Text.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Boot/GameData/Storage/CoroutineHandler.h"
#include "Game/Boot/GameData/Storage/KeyValueDataPersister.h"
#include "Game/Boot/Levels/StageCollectionConfig.h"
#include "Game/Boot/Levels/StageConfig.h"
#include "Game/Boot/Loader/SceneRouter.h"
#include "Game/Boot/RemoteConfigs/AppSettingsConfig.h"
#include "Game/Casting/AutoTower/Configs/SpellCollectionConfig.h"
#include "Game/DevelopmentTools/Sheets/StageTargetProgress.h"
#include "Game/Flow/Unlocks/UnlockHandler.h"
#include "Game/Flow/Unlocks/UnlockableItem.h"
#include "Game/Rewards/Progressions/ProgressService.h"

namespace devtools {

using boot::CoroutineHandler;
using boot::RareType;

namespace {

// These are the upper ends of the sliders, not limits on what a player can own: 300 skipits take
// three taps at 100.
constexpr float MaxSkipits = 100;
constexpr float MaxAmount = 100000;

// Asks for the instance on each call, so no handler holds on to an old one.
boot::GameDataService& GameData() {
    return boot::GameDataService::Instance();
}

/// One of the panel's cheats with its first arguments filled in.
template <class Method, class... Args>
auto Bind(Method cheat, Args... args) {
    // A method pointer carries no default arguments, so whatever is not bound here must be passed
    // in the call. Bind(&GameDesignPanel::AddCurrency, Soft) leaves the count and the callback
    // open, which is just the shape of Cheat. The arguments are stored by value and can outlive
    // the caller's variables.
    return std::bind_front(cheat, &GameDesignPanel::Instance(), args...);
}

// Looks at all progression rows, so their order does not matter: levels 1, 3, 2 give 3. A spell
// without rows gives 0.
int MaxLevel(const casting::SpellConfig& spell) {
    int maxLevel = 0;
    for (const engine::Ref<casting::SpellProgression>& row : spell.GetProgressions()) {
        maxLevel = std::max(maxLevel, row->level);
    }
    return maxLevel;
}

// The quit is only a flag, so code may still run after this returns. Saving is therefore stopped
// together with the deletion, before the quit is requested.
void DeleteAllDataAndQuit() {
    boot::KeyValueDataPersister::DeleteAllAndStopSaving();
    engine::Single<engine::Lifecycle>().isQuitRequested = true;
}

}  // namespace

ENGINE_REGISTER(MetaGdView, &MetaGdView::Close, &MetaGdView::Refresh, &MetaGdView::ReloadScene)

void MetaGdView::WhenCreated() {
    // Neither reference is in the ENGINE_FIELDS list, so both are looked up here. The rows whose
    // handlers use them are only made in FirstUpdate.
    _progressService = engine::FindInScene<rewards::ProgressService>();
    _unlockHandler = engine::FindInScene<flow::UnlockHandler>();
}

// The order of these calls is the order of the rows on the screen, so moving a call moves its
// rows.
void MetaGdView::FirstUpdate() {
    Refresh();
    AddBalanceOptions();
    AddButton("Delete all user data and close app.", "Delete", DeleteAllDataAndQuit);
    AddStageOptions();
    AddGearOptions();
    AddButton("Unlock all", "Unlock all", [this] { UnlockAllItems(); });
    AddAdvertisingOptions();
    AddButton("Tutorial", "Launch", [this] {
        GameData().Player().MarkTutorialAsComplete(false);
        Start(GameData().Player().ApplyChanges());
        GoToLoader();
    });
    AddButton("Reload Scene", "Reload Scene", [this] { ReloadScene(); });
    AddResourceOptions();
    AddCardOptions();
}

// The slider picks a stage from 1 to 50 and starts at 1. Progress is only ever applied, never
// taken back, so the red button is hidden.
void MetaGdView::AddStageOptions() {
    SliderOptionView& target =
        CreateSliderOption("Apply target progression for stage", 1, 50, 1, /*wholeNumbers=*/true);
    target.SetupRedButton("", false);
    target.SetupGreenButton("Apply", true);
    target.OnOptionAddTap.Subscribe(this, [this](float stage) {
        CoroutineHandler::StartRoutine(SetTargetProgressForStage(static_cast<int>(stage)));
    });
    AddButton("Unlock all stages", "Unlock", [this] { UnlockAllStages(); });
}

// These cheats get no callback, because none of the counters shows gears or inventory gems.
void MetaGdView::AddGearOptions() {
    AddButton("Add 1 level to all Gears", "Upgrade", [this] { Start(GameDesignPanel().UpgradeAllGears(1)); });
    AddButton("Add 1000 Blueprint to all Gears", "Add",
              [this] { Start(GameDesignPanel().AddBlueprintsToAllGears(1000)); });
    AddButton("Set Gear Level to 1", "Set", [this] { Start(GameDesignPanel().SetAllGearLevel(1)); });
    AddButton("Add 5 gems", "Add 5 gems", [this] { Start(GameDesignPanel().AddGemsToInventory(5, 1)); });
    // Two requests make up the mix: 10 different gems with 2 copies each and 10 with a single
    // copy, so 20 + 10 = 30 gems.
    AddButton("Add many gems", "Add many gems", [this] {
        Start(GameDesignPanel().AddGemsToInventory(10, 2));
        Start(GameDesignPanel().AddGemsToInventory(10, 1));
    });
    AddButton("Remove All Gems", "Remove All Gems",
              [this] { Start(GameDesignPanel().RemoveAllGemsFromInventory()); });
}

void MetaGdView::AddResourceOptions() {
    // Before `::` only namespaces, types and templates are looked up, so GameDesignPanel means the
    // class here, although the base has a static method of the same name. With parentheses, as in
    // GameDesignPanel(), it is that method.
    AddAmountOption("Skipits", MaxSkipits, Bind(&GameDesignPanel::AddSkipits),
                    Bind(&GameDesignPanel::SpendSkipits));
    AddCurrencyOption("Gold", boot::CurrencyType::Soft);
    AddCurrencyOption("Gems", boot::CurrencyType::Hard);
    // Experience comes from the progress service, whose call here takes no callback and so does
    // not fit Cheat. That is why this row is connected by hand and not through AddAmountOption.
    CreateSliderOption("Experience", 0, MaxAmount, 0, /*wholeNumbers=*/true)
        .OnOptionAddTap.Subscribe(this, [this](float value) {
            Start(_progressService->ApplyProgress(boot::ProgressType::Experience, static_cast<int>(value)));
            Refresh();
        });
    // The panel has no routine that spends shards of a single rarity, so these rows get only an
    // add cheat.
    for (const RareType rareType : {RareType::Common, RareType::Rare, RareType::Epic}) {
        AddAmountOption("Shards " + engine::EnumName(rareType), MaxAmount,
                        Bind(&GameDesignPanel::AddUniversalShards, rareType));
    }
    AddButton("Clear balance", "Clear", [this] { Start(GameDesignPanel().ClearBalance()); });
}

// Makes two rows for each card, one to unlock it and one to add its shards. Any state other than
// Locked counts as unlocked. The handlers keep the spell id by value and not the card, so they do
// not depend on the list after the loop.
void MetaGdView::AddCardOptions() {
    for (const boot::CardProgressData& card : GameData().CardProgress().Cards()) {
        const std::string name = engine::EnumName(card.SpellId);
        CreateSpellOption(name, card.SpellId, card.State != boot::CardState::Locked)
            .OnUnlockTap.Subscribe(this, &MetaGdView::OnSpellUnlockTap);
        AddAmountOption("Shards for " + name, MaxAmount,
                        Bind(&GameDesignPanel::AddIndividualShards, card.SpellId));
    }
}

// The slider's value at the tap becomes the count: a green tap at 250 on the gold row runs
// AddCurrency(Soft, 250, refresh). Amounts up to 100000 are exact in a float, so the cast to int
// loses nothing. Refresh is passed as the callback, not called after Start, because the routine
// may still be waiting for its saves by then.
void MetaGdView::AddAmountOption(const std::string& title, float maxValue, Cheat add, Cheat spend) {
    const auto connect = [this](engine::Event<float>& tapped, const Cheat& cheat) {
        // The cheat is captured by copy, since `add` and `spend` are parameters that are gone when
        // the row is tapped.
        tapped.Subscribe(this, [this, cheat](float value) {
            Start(cheat(static_cast<int>(value), [this] { Refresh(); }));
        });
    };
    SliderOptionView& row = CreateSliderOption(title, 0, maxValue, 0, /*wholeNumbers=*/true);
    connect(row.OnOptionAddTap, add);
    // An empty std::function throws when it is called, so a row without a spend cheat leaves the
    // red button's event unconnected.
    if (spend) {
        connect(row.OnOptionRemoveTap, spend);
    }
}

// Binding the type first leaves the count and the callback open, as AddAmountOption expects.
void MetaGdView::AddCurrencyOption(const std::string& title, boot::CurrencyType type) {
    AddAmountOption(title, MaxAmount, Bind(&GameDesignPanel::AddCurrency, type),
                    Bind(&GameDesignPanel::SpendCurrency, type));
}

// Reads each value anew from the models and keeps none, so it can be called after any change and
// as often as needed. The last line shows which stage and spell variants the app settings hold.
void MetaGdView::Refresh() {
    const boot::PlayerResourcesModel& resources = GameData().PlayerResources();
    ratingCounter->SetText(std::to_string(GameData().PlayerProgress().Rating()));
    experienceCounter->SetText(std::to_string(GameData().PlayerProgress().Experience()));
    goldCounter->SetText(std::to_string(resources.GetCurrencyBalance(boot::CurrencyType::Soft)));
    commonShardCounter->SetText(std::to_string(resources.GetUniversalShardBalance(RareType::Common)));
    rareShardCounter->SetText(std::to_string(resources.GetUniversalShardBalance(RareType::Rare)));
    epicShardCounter->SetText(std::to_string(resources.GetUniversalShardBalance(RareType::Epic)));
    appSettings->SetText(engine::Format(
        "stage: {0}, spells: {1}", boot::AppSettingsConfig::GetInt(boot::AppSettingsKey::StagesVariant),
        boot::AppSettingsConfig::GetInt(boot::AppSettingsKey::SpellsVariant)));
}

// Loads the current scene again, whereas GoToLoader leaves it for the loader scene.
void MetaGdView::ReloadScene() {
    boot::SceneRouter::ReloadCurrentSceneAsync();
}

// The row has already changed its own title by now, so only the counters are left to rewrite when
// the routine is done.
void MetaGdView::OnSpellUnlockTap(boot::SpellId spellId) {
    Start(GameDesignPanel().UnlockSpell(spellId, [this] { Refresh(); }));
}

// Sets the listed cards to the levels of the entry for exactly this stage. Without such an entry
// it ends early, with nothing changed or saved.
engine::Routine MetaGdView::SetTargetProgressForStage(int targetStageNumber) {
    const StageTargetProgress* target = engine::FindIf(
        stageTargetProgressConfig->StageTargetProgresses(),
        [&](const StageTargetProgress& entry) { return entry.stageNumber == targetStageNumber; });
    if (!target) {
        co_return;
    }
    // Each listed spell needs a config in the collection, because the result of GetSpell is
    // dereferenced to find its highest level. Cards that are not listed are left alone.
    for (const auto& [spellId, level] : target->spellLevels) {
        GameData().CardProgress().Editor_SetCardProgress(spellId, level,
                                                         MaxLevel(*spellCollectionConfig->GetSpell(spellId)));
    }
    // Saved once after the loop, not once for each card.
    co_await GameData().CardProgress().ApplyChanges();
}

// Completion is kept in two models, the player's and the stage progress, so each stage is marked
// in both and each model is saved by its own routine. Only the stages of the variant that
// GetStagesVariant returns are covered.
void MetaGdView::UnlockAllStages() {
    for (const engine::Ref<boot::StageConfig>& stage : stageCollectionConfig->GetStagesVariant()->stages) {
        GameData().Player().MarkStageAsComplete(stage->stageNumber);
        GameData().StageProgressModel().SetStageProgress(stage->stageNumber, boot::StageProgress::Complete);
    }
    CoroutineHandler::StartRoutine(GameData().Player().ApplyChanges());
    CoroutineHandler::StartRoutine(GameData().StageProgressModel().ApplyChanges());
}

// Forces the items one after another within a single call, so the animation is switched off for
// each of them.
void MetaGdView::UnlockAllItems() {
    for (const engine::Ref<flow::UnlockableItem>& item : _unlockHandler->UnlockableItems()) {
        _unlockHandler->ForceUnlock(item->UnlockType(), /*animated=*/false);
    }
}

}  // namespace devtools
