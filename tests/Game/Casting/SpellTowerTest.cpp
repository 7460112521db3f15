/*
 * Follows a tower from its choice of targets to the bar that shows it. The first group gives a
 * single tower a spell that only notes its targets, so the order of shots, the search range and
 * the predicted damage can be read directly. The second drives the auto caster with real spells
 * and checks turns, cooldowns, the limits of the deck and the marks on its slots.
 */
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Ui/Image.h"
#include "Game/Battlefield/HandTargeting/HandTargetSelector.h"
#include "Game/Battlefield/LevelViews/LevelViewLinks.h"
#include "Game/Casting/AutoTower/AutoCaster.h"
#include "Game/Casting/AutoTower/Configs/SpellConfig.h"
#include "Game/Casting/AutoTower/DeckBar/AutoCasterUIContainer.h"
#include "Game/Casting/AutoTower/DeckBar/DeckSpellUI.h"
#include "Game/Casting/AutoTower/Targeting/SmartTargetProvider.h"
#include "Game/Casting/AutoTower/Towers/TargetSpellTower.h"
#include "Game/Casting/AutoTower/Views/SpellViewProvider.h"
#include "Support/GameBattleTest.h"

namespace {

using namespace casting;
using namespace testing;
using boot::SpellId;

/// Notes whom it is cast at, and takes a second to do nothing or to fail.
class NotingSpell final : public TargetSpell {
public:
    NotingSpell() : TargetSpell(engine::LoadAsset<SpellConfig>("configs/spells/MagicBolt.json")) {
        // The tower sees these parameters and not those of the loaded config, which keeps the
        // predicted damage at a round 10 for each shot.
        params.damage = 10;
    }

    SpellParams& GetParams() override { return params; }

    engine::Routine Cast(engine::Ref<ITarget> toTarget) override {
        // Noted before the first wait, so a test can read the targets right after starting the
        // cast.
        targets.push_back(toTarget.As<battlefield::Enemy>());
        co_await engine::Seconds(1);
        if (fails) {
            throw engine::Error("The spell fizzled");
        }
    }

    SpellParams params;
    EnemyList targets;
    bool fails = false;
};

class TargetTower : public support::BattleTest {
protected:
    /// Its provider answers enemies in the order of their spawning.
    std::shared_ptr<TargetSpellTower> Tower(const SpellTowerParams& params) {
        // Each call makes a new spell, so `spell` belongs to the tower built last and may be
        // touched only after this.
        spell = std::make_shared<NotingSpell>();
        const auto provider = std::make_shared<SmartTargetProvider>(
            Context().LevelViewLinks()->TargetDetector(), SmartTargetProviderConstants{});
        return std::make_shared<TargetSpellTower>(spell, params, provider, WizardActions{});
    }

    std::shared_ptr<NotingSpell> spell;
};

TEST_F(TargetTower, StaysReadyUntilAnEnemyIsInRangeAndOnlyThenLooksFarther) {
    const auto tower =
        Tower({.cooldown = 2, .range = 8, .maxRange = 16, .shootsCount = 2, .targetsCount = 3});
    const EnemyRef far = Dummy({0, 0, 12});
    Start(tower->Cast());
    // The enemy at 12 is outside the range of 8. Nothing is cast, and the cooldown does not start.
    EXPECT_TRUE(tower->CanCast());

    const EnemyRef near = Dummy({0, 0, 4});
    Start(tower->Cast());
    EXPECT_FALSE(tower->CanCast());
    // The enemy at 4 sets off the cast. As three targets are wanted, the search widens to 16 and
    // finds the far one too. Each of the two shots goes at both, in the order of spawning.
    EXPECT_THAT(spell->targets, ElementsAre(far, near, far, near));
    // Two shots of 10 are announced for it at once, before either has landed.
    EXPECT_EQ(near->DamagePredictor().GetPredictedDamage(), 20);
}

TEST_F(TargetTower, KeepsItsTargetsWhenItsRangeHasOutgrownTheWiderSearch) {
    const EnemyRef enemy = Dummy({0, 0, 12});
    // Two targets are wanted and one is found, so the wider search runs, but at 8 it would miss
    // the enemy at 12. The one already found must survive that.
    Start(Tower({.range = 16, .maxRange = 8, .targetsCount = 2})->Cast());
    EXPECT_THAT(spell->targets, ElementsAre(enemy));
}

TEST_F(TargetTower, ALaterShotReplacesATargetThatHasDied) {
    const EnemyRef first = Dummy({0, 0, 4});
    const EnemyRef second = Dummy({0, 0, 6});
    Start(Tower({.shootsDelay = 0.5f, .range = 10, .shootsCount = 3})->Cast());
    Kill(first);
    // The shots fall at 0, 0.5 and 1 second. The second shot goes to the other enemy, which then
    // dies, so the third finds nobody and only two targets are noted.
    Wait(0.7);
    Kill(second);
    Wait(1);
    EXPECT_THAT(spell->targets, ElementsAre(first, second));
}

TEST_F(TargetTower, PredictedDamageIsWithdrawnWhenACastFailsOrIsStopped) {
    const EnemyRef enemy = Dummy({0, 0, 4});
    const auto tower = Tower({.range = 10});
    spell->fails = true;
    Start(tower->Cast());
    // Stopped before its second is over, this cast never reaches the throw. That is why one error
    // is expected from two casts, while both must take back their prediction.
    Start(tower->CastToTarget(enemy)).Stop();
    Wait(1.5);
    EXPECT_EQ(TakeErrors("The spell fizzled"), 1);
    EXPECT_EQ(enemy->DamagePredictor().GetPredictedDamage(), 0);
}

class AutoCasting : public support::BattleTest {
protected:
    static AutoCaster& Caster() { return *Context().AutoCaster(); }

    SpellTowerBase& Add(SpellId spellId) {
        // The tower is fetched on the next line without waiting, so it must be registered by the
        // time `Start` returns.
        Start(Caster().AddSpellTower({.Level = 1, .SpellId = spellId, .BaseDamage = 1}));
        return *Caster().GetSpellTower(spellId);
    }

    static engine::SceneObject& InSlot(int slot, std::string_view path) {
        return *engine::FindInScene<AutoCasterUIContainer>()->GetSpellUI(slot)->Owner().Find(path);
    }
};

TEST_F(AutoCasting, AnimatedTowersTakeTurnsAndCooldownsRunOnlyWhileEnabled) {
    Dummy({0, 0, 6});
    SpellTowerBase& bolt = Add(SpellId::MagicBolt);
    const SpellTowerBase& fireball = Add(SpellId::Fireball);
    const SpellTowerBase& thunder = Add(SpellId::Thunderbolt);
    // Set before the caster is enabled, as the first cast starts the cooldown.
    bolt.State().TowerParams.cooldown = 5;
    Caster().Enable();
    // Enabling twice must count as once: the cooldown below loses 3 seconds in 3, not 6.
    Caster().Enable();
    EXPECT_FALSE(bolt.CanCast());
    EXPECT_FALSE(thunder.CanCast());
    // The fireball waits for the bolt's turn to pass, while the thunderbolt casts beside it.
    EXPECT_TRUE(fireball.CanCast());
    Step(2);
    EXPECT_FALSE(fireball.CanCast());

    Wait(3);
    Caster().Disable();
    Wait(1);
    // 5 - 3 = 2 seconds are left, and the second spent disabled takes nothing away. The image
    // shows the share that remains, 2 / 5 = 0.4.
    EXPECT_NEAR(bolt.CooldownProcessor().SecondsLeft, 2, 0.1);
    EXPECT_NEAR(InSlot(0, "Face/Cooldown").Get<ui::Image>()->Fill(), 0.4, 0.02);
}

TEST_F(AutoCasting, TheBarHoldsFourSpellsAndNoSpellComesTwice) {
    const std::vector deck = {SpellId::IceBolt, SpellId::Fireball, SpellId::MagicBolt, SpellId::Thunderbolt,
                              SpellId::Beam};
    Add(deck[0]);
    Add(deck[0]);
    EXPECT_EQ(TakeErrors("Failed to add Spell IceBolt. Spell already exists."), 1);
    EXPECT_TRUE(Caster().CanAddSpell());
    EXPECT_TRUE(InSlot(1, "Locked").IsActiveSelf());
    for (size_t i = 1; i < deck.size(); ++i) {
        Add(deck[i]);
    }
    EXPECT_EQ(TakeErrors("Cant add spell. Deck is full."), 1);
    // The fifth spell has no slot in the bar, and that is logged, but the list of the player's
    // spells still names all five.
    EXPECT_EQ(Caster().GetPlayerSpells(), deck);
    EXPECT_FALSE(InSlot(3, "Locked").IsActiveSelf());

    Caster().RemoveAllSpellTower();
    EXPECT_EQ(Caster().GetSpellTower(deck[0]), nullptr);
    EXPECT_TRUE(InSlot(0, "Locked").IsActiveSelf());
}

TEST_F(AutoCasting, ATappedEnemyMarksTheSlotsOfTheSpellsThatObey) {
    Add(SpellId::MagicBolt);
    Add(SpellId::Beam);
    const EnemyRef enemy = Dummy({0, 0, 6});
    Context().HandTargetSelector()->SetTarget(enemy);
    // Slots are filled in the order of adding: the bolt, which follows a tap, is in slot 0 and the
    // beam, which does not, in slot 1.
    EXPECT_TRUE(InSlot(0, "Face/TargetMark").IsActiveSelf());
    EXPECT_FALSE(InSlot(1, "Face/TargetMark").IsActiveSelf());
    Kill(enemy);
    EXPECT_FALSE(InSlot(0, "Face/TargetMark").IsActiveSelf());
}

TEST_F(AutoCasting, ALookWithoutAViewIsLoggedAndGivesNothing) {
    const auto views = engine::FindInScene<SpellViewProvider>();
    // Two different gaps: here the spell exists but has no view for that look, below the id has no
    // config. Each gives an empty result and its own message.
    EXPECT_FALSE(views->CreateOrGet(SpellId::Fireball, {}, SpellVariant::SpikyLog_Ice));
    EXPECT_FALSE(views->CreateOrGet(SpellId::Undefined, {}, SpellVariant::Default));
    EXPECT_EQ(TakeErrors("Fireball, variant SpikyLog_Ice"), 1);
    EXPECT_EQ(TakeErrors("SpellConfig is null: Undefined"), 1);
}

}  // namespace
