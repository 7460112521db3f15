/*
 * Builds a small catalogue for each kind of bonus, applies entries in a running match and checks
 * their effect on the castle, enemies, spell towers and saved player data. UseCatalogue has to
 * come before Play, and Apply then picks an entry by its id. The last two tests go around the
 * catalogue and call the factory and the restart cost calculator directly.
 */
#include "Game/Bonuses/Kinds/BonusFactory.h"
#include "Game/Bonuses/Kinds/RestartCostReduceBonusCalculator.h"
#include "Game/Bonuses/Kinds/SpellBonus.h"
#include "Game/Casting/AutoTower/Towers/SpellTowerBase.h"
#include "Support/AnalyticsFile.h"
#include "Support/BonusMatchTest.h"

namespace {

using namespace bonuses;
using namespace testing;
using battlefield::DamageType;
using battlefield::EnemyVariant;
using boot::SpellId;

using BonusKinds = support::BonusMatchTest;

// The old maximum is 250. Fifteen percent is 37.5, rounded to 38, so 100 becomes 138. The next
// entry does not use percents and adds its 7 points. Five percent is 12.5, rounded to the even 12,
// which raises both the maximum to 262 and the health from 145 to 157.
TEST_F(BonusKinds, HealthIsRoundedToEvenAndTakenOfTheOldMaximum) {
    UseCatalogue(
        {Entry("heal", R"("healthPercents": 15, "usePercents": true)", "Health"),
         Entry("points", R"("healthPercents": 50, "healthPoints": 7)", "Health"),
         Entry("grow", R"("healthPercents": 5, "usePercents": true, "applyToMaxValue": true)", "Health")});
    Play();
    Castle().SetHealth(100);

    Apply("heal");
    EXPECT_EQ(Castle().CurrentHealth(), 138);
    Apply("points");
    Apply("grow");
    EXPECT_EQ(Castle().CurrentHealth(), 157);
    EXPECT_EQ(Castle().MaxHealth(), 262);
}

// The percentages are added and not multiplied: 100 + 50 + 30 = 180, which leaves 820 of 1000,
// where multiplying would give 195. The castle is hit with the same damage type and feels just its
// own resistance change, so it loses 80.
TEST_F(BonusKinds, DamageBonusesHurtEnemiesButNotTheCastle) {
    UseCatalogue(
        {Entry("element", R"("damageType": "Default", "damagePercents": 50)"),
         Entry("healthy", R"("healthPercents": 70, "damagePercents": 30, "isLess": true)", "EnemyDamage"),
         Entry("armour", R"("resistancePercents": -20)", "TowerResistance")});
    Play();
    for (const char* id : {"element", "healthy", "armour"}) {
        Apply(id);
    }
    const auto enemy = Spawn(EnemyVariant::TutorialSkeleton);
    enemy->Health()->Initialize(1000);

    enemy->Health()->ApplyDamage(100, DamageType::Default);
    Castle().ApplyDamage(100, DamageType::Default);
    EXPECT_EQ(enemy->Health()->CurrentHealth(), 820);
    EXPECT_EQ(Castle().CurrentHealth(), CastleMaxHealth - 80);
}

TEST_F(BonusKinds, LifeStealOutlivesItsBonusObject) {
    UseCatalogue({Entry("leech", R"("restoreHealthPoints": 3, "chancePercents": 100)", "TowerVampire")});
    Play();
    Castle().SetHealth(100);
    Apply("leech");
    // The frame between the pick and the kill gives the bonus object time to go away; the healing
    // must not depend on it.
    Step();

    Kill(Spawn(EnemyVariant::TutorialSkeleton));
    EXPECT_EQ(Castle().CurrentHealth(), 103);
}

TEST_F(BonusKinds, AStartBonusWaitsForItsSpellAndOnlyPicksAreCounted) {
    const std::string shot = R"("spellId": "Fireball", "spellTowerChanges": {"addShootsCount": 1})";
    UseCatalogue({Entry("unlock", R"("spellId": "Fireball")", "UnlockSpell"), Entry("shot", shot, "Spell")});
    Play();
    // Registered while the tower does not exist yet. Once the spell is unlocked the bonus is
    // applied by itself and raises the shots from 1 to 2.
    Caster().AddInitialSpellBonus(SpellId::Fireball,
                                  std::dynamic_pointer_cast<SpellBonus>(Provider().CreateBonus("shot")));

    Apply("unlock");
    EXPECT_EQ(Caster().GetSpellTower(SpellId::Fireball)->State().TowerParams.shootsCount, 2);
    Apply("shot");
    Apply("shot");
    Wait(0.5);
    // Two picks show as a 2. Had the start bonus been counted as well, the number would be 3.
    EXPECT_THAT(drive::VisibleTexts(), Contains("2").Times(1));
}

TEST_F(BonusKinds, ASpellWonForGoodTakesAnEmptySlotIfThereIsOne) {
    UseCatalogue({Entry("beam", R"("spellId": "Beam", "saveCardToPlayerForever": true)", "UnlockSpell"),
                  Entry("wind", R"("spellId": "Wind", "saveCardToPlayerForever": true)", "UnlockSpell"),
                  Entry("katana", R"("spellId": "Katana")", "UnlockSpell")});
    Play();
    // Of the four slots, only the second stays empty.
    for (const auto [slot, spell] : {std::pair(2, SpellId::Fireball), std::pair(3, SpellId::Thunderbolt)}) {
        Data().Player().SelectCard(spell, slot);
        Data().PlayerProgress().MarkSlotAsSelected(slot);
    }
    // Katana comes first but is not saved for good, so it must leave the empty slot alone. Beam
    // then takes it, and Wind, finding no slot left, goes to the spell book without being
    // selected.
    for (const char* id : {"katana", "beam", "wind"}) {
        Apply(id);
    }
    EXPECT_THAT(support::AnalyticsSoFar(), HasSubstr("Beam"));

    // Reading the data after a restart shows what outlasts the match: Beam and Wind do, Katana
    // does not.
    Restart();
    UntilScene("Core");
    EXPECT_THAT(BonusProvider::GetPlayerSpellBookSpells(),
                AllOf(IsSupersetOf({SpellId::Beam, SpellId::Wind}), Not(Contains(SpellId::Katana))));
    EXPECT_THAT(
        Data().Player().SelectedSpells().Values(),
        UnorderedElementsAre(SpellId::MagicBolt, SpellId::Beam, SpellId::Fireball, SpellId::Thunderbolt));
    EXPECT_FALSE(Data().PlayerProgress().TryGetEmptySlotIndex());
}

// A missing config, data of the bare base type and an undefined spell each yield no bonus and one
// logged error instead of an exception.
TEST_F(BonusKinds, TheFactoryReportsWhatItCannotMake) {
    Play();
    const BonusFactory& factory = *engine::FindInScene<BonusFactory>();
    const auto unknownSpell = std::make_shared<UnlockSpellBonusData>();
    unknownSpell->SpellId = SpellId::Undefined;

    EXPECT_FALSE(factory.CreateBonus(engine::Ref<BonusConfig>()));
    EXPECT_EQ(TakeErrors("bonusConfig"), 1);
    EXPECT_FALSE(factory.CreateBonus(std::make_shared<BonusData>()));
    EXPECT_EQ(TakeErrors("bonusData"), 1);
    EXPECT_FALSE(factory.CreateBonus(unknownSpell));
    EXPECT_EQ(TakeErrors(""), 1);
}

// The arguments are current cost, percent and initial cost. Thirty percent of the initial 200 is
// 60, so 100 falls to 40. Fifty percent of 100 is more than the current 10, and the result stops
// at 0. Taken of the current cost, 30 percent leaves 70.
TEST(RestartCost, FallsByAShareOfTheInitialOrOfTheCurrentCost) {
    const RestartCostReduceBonusCalculator initial(ReduceMode::PercentFromInitial);
    EXPECT_EQ(initial.CalculateNewCurrentCost(100, 30, 200), 40);
    EXPECT_EQ(initial.CalculateNewCurrentCost(10, 50, 100), 0);
    EXPECT_EQ(RestartCostReduceBonusCalculator(ReduceMode::PercentFromCurrent)
                  .CalculateNewCurrentCost(100, 30, 200),
              70);
}

}  // namespace
