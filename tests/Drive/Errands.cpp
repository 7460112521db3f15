/*
 * Plays the player's chores on the main screen. What to do is read from the game's services and
 * views, but each change is made by `_press`, whose false answer means that the target is out of
 * reach and often ends an errand. Purchases alter what can be afforded next, so the upgrade loops
 * choose anew in every round instead of working through a list. The choosers among the free
 * functions return nothing when no choice is left, and MostRepeats bounds the loops whose taps
 * might achieve nothing.
 */
#include "Drive/Errands.h"

#include <algorithm>

#include <fmt/format.h>

#include "Drive/Sight.h"
#include "Engine/Core/Checked.h"
#include "Engine/Scene/World.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Boot/Initializations/MetaGameContext.h"
#include "Game/Boot/Levels/StageConfig.h"
#include "Game/Flow/UIScripts/Stages/CampaignStageNumUI.h"
#include "Game/Hero/GearSystem/GearUpgradeService.h"
#include "Game/Hero/GearSystem/PlayerGear.h"
#include "Game/Hero/GemsSystem/GemMerger.h"
#include "Game/Hero/GemsSystem/Inventory.h"
#include "Game/Hero/MetaTowerProgression/TowerProgressionParameterView.h"
#include "Game/Hero/MetaTowerProgression/TowerProgressionService.h"
#include "Game/Hero/MetaTowerProgression/TowerProgressionView.h"
#include "Game/Hero/SpellCards/SpellCard.h"
#include "Game/Hero/SpellCards/SpellCardService.h"

namespace drive {
namespace {

using boot::MetaGameContext;

/// Ends a repeated errand whose taps have no effect.
constexpr int MostRepeats = 30;

/// Cards of the shop, and what each reads while it costs nothing.
constexpr std::pair<const char*, const char*> ShopGifts[] = {{"Items/Surprise", "Surprise!"},
                                                             {"Cards/chest_free", "Free"},
                                                             {"gold_daily", "Daily Gold"},
                                                             {"gems_daily", "Daily Gems"}};

// Drops the gear that cannot be upgraded from a copy of the list, then takes the lowest level.
// With levels 3, 2 and 2 it is the first of the twos.
std::optional<boot::GearType> LowestAffordableGear() {
    std::vector<hero::Gear> gears = MetaGameContext::Instance()->PlayerGear()->GetPlayerGears();
    std::erase_if(gears, std::not_fn(hero::GearUpgradeService::CanUpgrade));
    return gears.empty() ? std::nullopt : std::optional(std::ranges::min(gears, {}, &hero::Gear::Level).Type);
}

/// The spell that every match starts with comes first, then the cheapest.
std::optional<boot::SpellId> BestAffordableCard() {
    const auto service = MetaGameContext::Instance()->SpellCardService();
    std::vector<engine::Ref<hero::SpellCard>> cards = service->SpellCards();
    // Locked and fully upgraded cards are sorted out before the cost is asked, so no price is
    // sought for them.
    std::erase_if(cards, [&](const auto& card) {
        return card->CardProgress.State == boot::CardState::Locked || card->IsMaxLevel() ||
               !service->CalculateCardUpgradeCost(*card).CanUpgrade;
    });
    const auto rank = [&](const auto& card) {
        // Pairs compare by their first part, and false sorts before true, so MagicBolt at 500 gold
        // still beats another card at 100. The price decides only among the others.
        return std::pair(card->SpellId != boot::SpellId::MagicBolt,
                         service->CalculateCardUpgradeCost(*card).GoldCost);
    };
    return cards.empty() ? std::nullopt : std::optional(std::ranges::min(cards, {}, rank)->SpellId);
}

/// The lowest of the tower's upgrades that he can afford, so that they grow side by side.
std::optional<hero::TowerProgressionParameterType> BestAffordableTowerUpgrade() {
    const auto view = engine::FindInScene<hero::TowerProgressionView>();
    const auto service = engine::FindInScene<hero::TowerProgressionService>(engine::Search::All);
    std::vector<hero::TowerProgressionParameterType> types =
        engine::EnumValues<hero::TowerProgressionParameterType>();
    std::erase_if(types, [&](auto type) {
        // Without the tower's view there are no rows, so every type is dropped and the answer is
        // empty. The tower page must therefore be opened first.
        const auto row = view ? view->GetParamView(type) : nullptr;
        return !row || !row->CanUpgrade();
    });
    // Damage first among equals: it is what wins a stage.
    const auto rank = [&](auto type) {
        // At levels 2 and 2 Damage wins, as false sorts first, but another upgrade at level 1 goes
        // ahead of it.
        return std::pair(service->GetCurrentLevel(type), type != hero::TowerProgressionParameterType::Damage);
    };
    return types.empty() ? std::nullopt : std::optional(std::ranges::min(types, {}, rank));
}

/// A free socket, or else that of a lesser gem.
std::optional<int> SocketFor(const hero::Gem& gem) {
    const auto playerGear = MetaGameContext::Instance()->PlayerGear();
    const hero::Gear gear = *playerGear->TryGetGear(gem.ForGear());
    std::optional<int> found;
    // Runs from the last socket down, and a free one always replaces the find, so the lowest free
    // socket wins. A lesser gem's socket counts only while nothing is found. With lesser gems in 0
    // and 2 and 1 free, the find goes from 2 to 1 and stays there. A gem of equal rarity is never
    // displaced.
    for (int slot = gear.UnlockedGemSlots - 1; slot >= 0; --slot) {
        const std::optional<hero::Gem> held = gear.GemAt(slot);
        const bool isGain = !held || (!found && held->Rarity() < gem.Rarity());
        if (isGain && playerGear->CanPlaceGem(gem, gear.Type, slot)) {
            found = slot;
        }
    }
    return found;
}

}  // namespace

void Errands::Collect() {
    OpenStageChests();
    CollectLevelRewards();
    TakeShopGifts();
    CollectTasks();
}

void Errands::Upgrade() {
    if (_press("NavBar/HeroTab")) {
        // Sockets are filled from the bag before anything is merged; MergeGems fills them again
        // with the results.
        UpgradeGear();
        SocketGems();
        MergeGems();
    }
    UpgradeCards();
    UpgradeTower();
}

void Errands::ChooseStage() {
    // Reads the stage that the page shows, so it may be asked only after the battle tab has
    // opened.
    const auto isWon = [] {
        const auto stage = engine::FindInScene<flow::CampaignStageNumUI>()->GetCurrentStage();
        return engine::Contains(boot::GameDataService::Instance().Player().CompletedStages(),
                                stage->stageNumber);
    };
    bool canGoOn = _press("NavBar/BattleTab");
    for (int i = 0; i < MostRepeats && canGoOn; ++i) {
        // Turns the page only while the shown stage is won: with stages 1 and 2 won it presses
        // twice and rests on 3. At the last stage the press fails and ends the loop.
        canGoOn = isWon() && _press("NextStage");
    }
}

void Errands::OpenStageChests() {
    _press("NavBar/BattleTab");
    // Chests that cannot be pressed are skipped. Only when there is no earlier chest to turn to
    // does the errand end.
    for (int i = 0; i < MostRepeats; ++i) {
        for (const char* chest : {"WinChest", "HalfHealthChest", "FullHealthChest"}) {
            _press(chest);
        }
        if (!_press("EarlierChest")) {
            return;
        }
    }
}

void Errands::CollectLevelRewards() {
    if (_press("NavBar/ProgressTab")) {
        PressAll("Collect/Ready");
    }
}

void Errands::TakeShopGifts() {
    if (!_press("NavBar/ShopTab")) {
        return;
    }
    for (const auto& [card, text] : ShopGifts) {
        // The card is pressed only while it shows its free text, since a press at other times
        // could spend something.
        if (SeesIn(card, text)) {
            _press(card);
        }
    }
}

void Errands::CollectTasks() {
    // The widget is on the battle page, so the tab comes first. If either is out of reach there is
    // no window to close.
    if (!_press("NavBar/BattleTab") || !_press("TaskWidget")) {
        return;
    }
    for (const std::string page : {"Career", "Daily", "Weekly"}) {
        if (_press("TaskTabs/" + page + "Tab")) {
            PressAll("Collect");
            _press(page + "/Chest");
        }
    }
    _press("TasksWindow/Frame/Close");
}

void Errands::UpgradeGear() {
    // The hat stands for the whole gear page: if it is out of reach, the page is not in front. It
    // is checked every round, as the presses may have led elsewhere.
    for (int i = 0; i < MostRepeats && PointOnObject("HeroGear/Hat"); ++i) {
        const auto gear = LowestAffordableGear();
        if (!gear || !_press("HeroGear/" + engine::EnumName(*gear))) {
            return;
        }
        _press("Modes/ShowUpgrade");
        // One press for each round, then the choice is made again, so that gears at 1, 1 and 2
        // rise in turn rather than one running ahead.
        _press("LevelUp");
        _press("GearManager/Close");
    }
}

void Errands::SocketGems() {
    if (!PointOnObject("HeroGear/Hat")) {
        return;
    }
    std::vector<hero::Gem> bag = MetaGameContext::Instance()->Inventory()->GetGearPresetGems();
    // The rarest gems choose first and get the free sockets; the stable sort keeps the bag's order
    // among equals.
    std::ranges::stable_sort(bag, std::greater(), &hero::Gem::Rarity);
    for (const hero::Gem& gem : bag) {
        // Asked for each gem in turn, because the one placed before it has changed what the
        // sockets hold.
        const auto slot = PointOnObject("HeroGear/Hat") ? SocketFor(gem) : std::nullopt;
        if (slot && _press("BagGrid/Items/" + gem.ID())) {
            // Slots count from 0 but the objects from 1, so slot 0 is Socket1.
            _press(fmt::format("Sockets/Socket{}", *slot + 1));
            _press("GearManager/Close");
        }
    }
}

void Errands::MergeGems() {
    // The merger is asked only when the button can be reached, as the second half is skipped
    // otherwise.
    const bool canMerge = PointOnObject("GemsTab/Merge") &&
                          !MetaGameContext::Instance()->GemMerger()->GetGemPacksToMerge().empty();
    if (canMerge && _press("GemsTab/Merge") && _press("MergeAll")) {
        // The bag has changed, and a merged gem may now beat one in a socket.
        SocketGems();
    }
}

void Errands::UpgradeCards() {
    for (int i = 0; i < MostRepeats && _press("NavBar/SpellBookTab"); ++i) {
        const auto spell = BestAffordableCard();
        if (!spell) {
            return;
        }
        const std::string card = "Cards/" + engine::EnumName(*spell) + "/View/";
        // The face is pressed only if the upgrade button is not in reach yet, so that a card
        // already selected is not touched again.
        if (!PointOnObject(card + "Selection/Upgrade")) {
            _press(card + "Face");
        }
        _press(card + "Selection/Upgrade");
        _press("Buttons/Upgrade");
        _press("CardDetails/Frame/Close");
    }
}

void Errands::UpgradeTower() {
    // Pressing the tab each round also brings the rows on screen that the choice below depends on.
    for (int i = 0; i < MostRepeats && _press("NavBar/TowerTab"); ++i) {
        const auto type = BestAffordableTowerUpgrade();
        if (!type || !_press("TowerUpgrades/" + engine::EnumName(*type) + "/Buy")) {
            return;
        }
    }
}

// The same path may lead to a new object after each press, so it is pressed until nothing answers
// or the limit is reached.
void Errands::PressAll(const std::string& path) {
    int presses = 0;
    while (presses < MostRepeats && _press(path)) {
        ++presses;
    }
}

}  // namespace drive
