/*
 * Checks gear and gems below the user interface: upgrades and their price, the rules for sockets,
 * attack and spell damage, the contents of the bag, merging and the bonuses that a gem yields. The
 * fixture replaces the gem and gear tables with small ones, so that expected numbers can be worked
 * out by hand from the rows. Most tests prepare the record or the inventory, run a service routine
 * to its end with Finish, and then compare the live gear with the stored text and the errors
 * taken. The last test reads the shipped data instead, to see that its rows keep the rules that
 * the code relies on.
 */
#include <gmock/gmock.h>

#include "Game/Bonuses/Configs/BonusData.h"
#include "Game/Casting/AutoTower/Configs/SpellProgressions.h"
#include "Game/Casting/AutoTower/Spells/SpellParamsChanges.h"
#include "Game/Hero/Attack/AtkCalculator.h"
#include "Game/Hero/Attack/DeckSpellProvider.h"
#include "Game/Hero/GearManager/GemBagView.h"
#include "Game/Hero/GearSystem/GearUpgradeService.h"
#include "Game/Hero/GearSystem/PlayerGear.h"
#include "Game/Hero/GemsSystem/GemConstants.h"
#include "Game/Hero/GemsSystem/GemMerger.h"
#include "Game/Hero/GemsSystem/GemProvider.h"
#include "Support/MetaServicesTest.h"

namespace hero {
namespace {

using namespace boot;
using namespace testing;
using Ids = std::vector<std::string>;

// The row order matters to the merge tests, where haste, the second row of rarity 3, must not be
// drawn. The rarity numbers do not rise with rank: merging leads from 0 to 3 and from there to 1.
// The gem inert has a kind that yields no bonus but an error.
constexpr const char* GemTable = R"([
  {"id": "might", "gearType": 0, "rarity": 0, "gemType": 4, "value": 5, "value2": 10},
  {"id": "might+", "gearType": 0, "rarity": 3, "gemType": 4, "value": 20},
  {"id": "might++", "gearType": 0, "rarity": 1, "gemType": 4, "value": 30},
  {"id": "fireball", "gearType": 0, "rarity": 0, "gemType": 0, "value": 20, "spellId": 1},
  {"id": "fire", "gearType": 2, "rarity": 0, "gemType": 3, "value": 50, "damageType": 2},
  {"id": "haste", "gearType": 0, "rarity": 3, "gemType": 1, "value": -10},
  {"id": "ward", "gearType": 0, "rarity": 3, "gemType": 8, "value": 50, "value2": -12.5},
  {"id": "inert", "gearType": 1, "rarity": 6, "gemType": 2}])";

// The hat's third level would open more slots than it has.
constexpr const char* GearTable = R"([
  {"type": 0, "level": 1, "attack": 2.5, "unlockSlotIndexes": [1, 2]},
  {"type": 0, "level": 2, "attack": 10, "unlockSlotIndexes": [3],
   "requiredResources": [{"resourceType": 0, "count": 100}, {"resourceType": 1, "count": 0}, {"resourceType": 2, "count": 2}]},
  {"type": 0, "level": 3, "attack": 20, "unlockSlotIndexes": [6], "requiredResources": [{"resourceType": 0, "count": 1}]},
  {"type": 1, "level": 1, "attack": 3.5}, {"type": 2, "level": 1, "attack": 14},
  {"type": 3, "level": 1}, {"type": 4, "level": 1}, {"type": 5, "level": 1}])";

class GearTest : public support::MetaServicesTest {
protected:
    void SetUp() override {
        SetTable("gems", GemTable);
        SetTable("gear_progressions", GearTable);
        Plant("player_data", R"({"Id": "1", "CompletedStages": [0]})");
        OpenServices();
        // The whole balance is spent, so each test starts at zero gold and its own additions are
        // the exact amount at hand.
        Resources().SpendCurrency(CurrencyType::Soft, Gold());
    }

    static PlayerGear& Worn() { return The<PlayerGear>(); }
    static const Gear& Hat() { return *Worn().TryGetGear(GearType::Hat); }
    static Gem GemOf(const std::string& id) { return GemProvider::CreateGem(id).value(); }

    /// Writes into the record, past all checks.
    static void Socket(GearType type, int slot, const std::string& id, int preset = 0) {
        Data().GearModel().GetGearData(type, preset).GemSlots[slot] = id;
        // PlayerGear has to be initialized again to take up an id that was written behind its
        // back.
        Worn().Initialize();
    }

    static void Own(const std::string& id, int copies) {
        for (int i = 0; i < copies; ++i) {
            The<Inventory>().AddGem(id);
        }
    }

    // The routine reports through the callback. If it ended without calling it, value() would
    // throw, so a missing answer fails the test and does not pass for a refusal.
    bool Upgrade(GearType type) {
        std::optional<bool> result;
        Finish(
            GearUpgradeService::TryUpgradeGear(*Worn().TryGetGear(type), [&](bool done) { result = done; }));
        return result.value();
    }
};

TEST_F(GearTest, AnUpgradeIsPaidOnceAndRaisesThePieceInEveryPreset) {
    // The gem goes into preset 1 while preset 0 is in use. After the switch below, the gem shows
    // that this is the other preset, and the level shows that the upgrade reached it too.
    Socket(GearType::Hat, 0, "might", 1);
    // The second hat row asks for 100 gold and 2 blueprints, so 30 gold and no blueprints remain.
    Resources().AddCurrency(CurrencyType::Soft, 130);
    Resources().AddBluePrints(GearType::Hat, GearKitType::Default, 2);
    EXPECT_EQ(GearUpgradeService::GetAvailableUpgradeCount(), 1);

    EXPECT_TRUE(Upgrade(GearType::Hat));
    EXPECT_THAT(Stored("player_resources_data"), HasSubstr(R"("Soft":30)"));
    EXPECT_EQ(Resources().GetBluePrintsTotalCount(), 0);
    EXPECT_THAT(Stored("gears_progressions_data"), HasSubstr(R"("Level":2)"));

    Finish(Worn().SetGearPreset(1));
    EXPECT_EQ(Hat().Attack, 10);
    // The first level opens two slots and the second adds one.
    EXPECT_EQ(Hat().UnlockedGemSlots, 3);
    EXPECT_EQ(Hat().GemAt(0)->ID(), "might");
}

TEST_F(GearTest, ARefusedUpgradeCostsNothing) {
    // One gold short of the price of 100, with enough blueprints, so gold alone is the reason for
    // the refusal.
    Resources().AddCurrency(CurrencyType::Soft, 99);
    Resources().AddBluePrints(GearType::Hat, GearKitType::Default, 2);
    EXPECT_FALSE(Upgrade(GearType::Hat)) << "too little gold";
    EXPECT_FALSE(Upgrade(GearType::Robe)) << "the highest level";

    // Worn().Upgrade raises the level without taking a price, as the unchanged balances below
    // show. It brings the hat to the row before the faulty one, which costs 1 gold.
    Finish(Worn().Upgrade(GearType::Hat));
    EXPECT_FALSE(Upgrade(GearType::Hat)) << "affordable, but the row is faulty";
    EXPECT_EQ(TakeErrors("Total unlocked slots"), 1);

    EXPECT_EQ(Hat().Level, 2);
    EXPECT_EQ(Gold(), 99);
    EXPECT_EQ(Resources().GetBluePrintsTotalCount(), 2);
}

TEST_F(GearTest, ARefusedGemChangesNothing) {
    Finish(Worn().AddGem(GemOf("might"), 0));
    // The stored text is kept here and compared after all four refusals, so a refusal that wrote
    // anything would be noticed.
    const std::string saved = Stored("gears_progressions_data");

    // The ids and rarities differ, but both gems are of gemType 4, and a piece takes a kind once.
    // Slot 1 itself is open and empty.
    Finish(Worn().AddGem(GemOf("might+"), 1));
    EXPECT_EQ(TakeErrors("Cant add gem: SameGemTypeAlreadyInstalled. For gear: Hat"), 1);
    // At level 1 the hat has two open slots, indexes 0 and 1, so index 2 is locked.
    Finish(Worn().AddGem(GemOf("haste"), 2));
    EXPECT_EQ(TakeErrors("Cant add gem: SlotIsLocked"), 1);
    Finish(Worn().SwapGem(GemOf("haste"), 1));
    EXPECT_EQ(TakeErrors("Cant Swap gem: SlotIsEmpty"), 1);
    GemsManipulationResults result{};
    EXPECT_FALSE(Worn().CanAddGemInEmptySlot(GemOf("fire"), GearType::Hat, 1, result));
    EXPECT_EQ(result, GemsManipulationResults::WrongGearType);
    EXPECT_EQ(Hat().GemSlots.size(), 1);
    EXPECT_EQ(Stored("gears_progressions_data"), saved);

    Finish(Worn().SwapGem(GemOf("might+"), 0));
    EXPECT_THAT(Data().GearModel().GetGearGems(), ElementsAre("might+"))
        << "the same kind may replace itself";
}

TEST_F(GearTest, AnUnusableGemKeepsItsSlotAndSpoilsNoOther) {
    // No row has this id. The slot must count as occupied for placing and as empty for swapping,
    // so that the stored id is neither overwritten nor lost.
    Socket(GearType::Hat, 0, "withdrawn");
    Socket(GearType::Robe, 0, "inert");
    Socket(GearType::Ring, 0, "fire");
    GemsManipulationResults result{};
    EXPECT_FALSE(Worn().CanSwapGem(GemOf("ward"), GearType::Hat, 0, result));
    EXPECT_EQ(result, GemsManipulationResults::SlotIsEmpty) << "it shows empty, and nothing can be taken out";
    EXPECT_FALSE(Worn().CanPlaceGem(GemOf("ward"), GearType::Hat, 0));
    Finish(Worn().SwapGem(GemOf("ward"), 0));
    EXPECT_EQ(TakeErrors("Cant Swap gem: SlotIsEmpty"), 1);
    Finish(Worn().AddGem(GemOf("ward"), 1));

    EXPECT_EQ(Hat().Gems().size(), 1);
    EXPECT_THAT(Stored("gears_progressions_data"), HasSubstr("withdrawn"));
    // The 120 is the base of 100 + 2 + 4 + 14; none of the gems in use raises the attack.
    EXPECT_EQ(AtkCalculator::CalculateTotalAtkPercents(), 120);
    const GemBonuses bonuses = GemProvider::GetStartBonuses();
    ASSERT_EQ(bonuses.size(), 2);
    EXPECT_EQ(dynamic_cast<bonuses::HealthBonusData&>(*bonuses[0]).HealthPoints, 50);
    // The ward gem yields two bonuses, and its -12.5 becomes -12, since halves go to the even
    // number.
    EXPECT_EQ(dynamic_cast<bonuses::TowerResistanceBonusData&>(*bonuses[1]).ResistancePercents, -12);
    // Several calls above met the unknown id, but it is reported once.
    EXPECT_EQ(TakeErrors("withdrawn"), 1);
    EXPECT_EQ(TakeErrors("not implemented"), 1);
}

TEST_F(GearTest, AttackRoundsEachPieceAndAppliesGemsInOrder) {
    // Each piece is rounded by itself, halves to even: 2.5 gives 2 and 3.5 gives 4. Adding first
    // and rounding later would count 6 for the two as well, but the separate terms show the rule.
    EXPECT_EQ(AtkCalculator::CalculateBaseAtkPercents(), 100 + 2 + 4 + 14);
    Socket(GearType::Hat, 0, "might");
    // The gem adds 17 to the 120: its value of 5 and a tenth of 120, which is 12.
    EXPECT_EQ(AtkCalculator::CalculateTotalAtkPercents(), 137);
    Socket(GearType::Robe, 0, "might+");
    // The robe's gem adds its 20 after the hat's tenth is taken. Counted before it, the 20 would
    // be raised as well and the total would exceed 157.
    EXPECT_EQ(AtkCalculator::CalculateTotalAtkPercents(), 157);

    Data().GearModel().GetCurrentPresetGearData(GearType::Ring).Level = 9;
    // Level 9 has no row for the ring. The whole base falls back to 100, not just the ring's
    // share.
    EXPECT_EQ(AtkCalculator::CalculateBaseAtkPercents(), 100);
    EXPECT_EQ(TakeErrors("progression"), 1);
}

TEST_F(GearTest, DamageGemsAddAShareOfTheUnraisedDamage) {
    casting::IceBlockProgression row;
    // 10 at 150 percent is 15, and half as much again makes 22.5, which is rounded to 22.
    EXPECT_EQ(AtkCalculator::CalculateSpellDamage(SpellId::Fireball, row, 150, 10, 0.5f), 22);

    Socket(GearType::Hat, 0, "fireball");
    Socket(GearType::Ring, 0, "fire");
    const auto damage = [&](SpellId spell) {
        return AtkCalculator::CalculateSpellDamage(spell, row, 200, 100, 1);
    };
    // 100 at 200 percent is 200, and the multiplier of 1 doubles it to 400. The gems add their
    // percentages of the 200, not of the 400: Fireball gets 20 + 50 percent, or 140, Beam only the
    // 50 percent of its element, or 100, and Wind nothing.
    EXPECT_EQ(damage(SpellId::Fireball), 540);
    EXPECT_EQ(damage(SpellId::Beam), 500);
    EXPECT_EQ(damage(SpellId::Wind), 400);

    row.fallDamage = 40;
    row.fallDamageMultiplier = 0.5f;
    // The fall damage of 40 becomes 80 at 200 percent, and the multiplier of 0.5 adds 40.
    EXPECT_EQ(DeckSpellProvider::TryGetSecondDamage(SpellId::IceBlock, &row, 200), 120);
    const casting::ThunderboltProgression thunderbolt;
    EXPECT_EQ(DeckSpellProvider::TryGetSecondDamage(SpellId::Thunderbolt, &thunderbolt, 200), 0);
}

TEST_F(GearTest, TheBagGreysWhatIsNoUseAndMarksImprovements) {
    Socket(GearType::Hat, 0, "might+");
    for (const char* id : {"fire", "might", "might+", "might+", "might+", "haste", "might++"}) {
        Own(id, 1);
    }
    const auto cells = [](GearType type) {
        Ids shown;
        for (const GemSlotData& cell : GemBagView::GetGemSlotsData(*Worn().TryGetGear(type))) {
            shown.push_back(cell.Gem.ID() + " x" + std::to_string(cell.Count) +
                            (cell.IsShadowed ? " grey" : "") + (cell.NeedNotification ? " dot" : ""));
        }
        return shown;
    };
    // One of the three might+ is in the hat, so two are counted. For the hat, the worn gem's own
    // id and the weaker might are grey, and might++ gets the dot as the better gem of that kind.
    // Rarity 1 sorts ahead of 3, and 3 ahead of 0.
    EXPECT_THAT(cells(GearType::Hat),
                ElementsAre("might++ x1 dot", "might+ x2 grey", "haste x1", "might x1 grey", "fire x1 grey"));
    // With the ring shown, every hat gem is grey, yet might++ keeps its dot.
    EXPECT_THAT(cells(GearType::Ring), ElementsAre("might++ x1 grey dot", "might+ x2 grey", "haste x1 grey",
                                                   "might x1 grey", "fire x1"));
}

TEST_F(GearTest, MergingHoldsBackACopyForEverySocketOfEveryPreset) {
    Own("might", 6);
    Own("fire", 4);
    Own("inert", 5);
    // Five gems make a pack. Six of might give one, four of fire are too few, and the five inert
    // ones give none.
    EXPECT_EQ(The<GemMerger>().GetGemPacksToMerge().size(), 1);
    Socket(GearType::Hat, 0, "might", 1);
    // Two presets hold back two of the six copies, which leaves four. If one copy served both
    // presets, five would remain and still make a pack.
    Socket(GearType::Hat, 0, "might", 2);
    EXPECT_THAT(The<GemMerger>().GetGemPacksToMerge(), IsEmpty());
}

TEST_F(GearTest, AMergeRunLeavesTheRemainderAndItsOwnResults) {
    Own("might", 7);
    Own("fireball", 5);
    Own("haste", 3);
    Finish(The<GemMerger>().MergeRoutine());
    const auto uncommon = AnyOf("might+", "ward");
    // A pack may mix ids of the same gear and rarity: 7 + 5 common hat gems make two packs and
    // leave two. The two results are not merged in the same run, although with the three haste
    // gems they would make five.
    EXPECT_THAT(Inventory::GetAllGemIds(),
                ElementsAre("fireball", "fireball", "haste", "haste", "haste", uncommon, uncommon));
    EXPECT_THAT(Stored("inventory_data"), Not(HasSubstr(R"("might")")));

    Finish(The<GemMerger>().MergeRoutine());
    // The second run takes those five and gives the one hat gem of rarity 1.
    EXPECT_THAT(Inventory::GetAllGemIds(), ElementsAre("fireball", "fireball", "might++"));
}

TEST_F(GearTest, AMergeFallsBackOnOtherGearAndNeverPicksTheSecondRow) {
    // The ring has no gem of rarity 3, so the results come from the hat's rows. Two hundred copies
    // make forty results, and with the five might++ that stay the bag holds 45.
    Own("fire", 200);
    Own("might++", 5);  // the table has no rarity above it
    Finish(The<GemMerger>().MergeRoutine());
    const Ids gems = Inventory::GetAllGemIds();
    EXPECT_THAT(gems, AllOf(SizeIs(45), Contains("might+"), Contains("ward"), Not(Contains("haste"))));
    EXPECT_THAT(gems, Contains("might++").Times(5));
}

template <class Data>
Data BonusOf(GemType kind, float value, float value2 = 0) {
    const GemBonuses made =
        GemBonusFactory::CreateGemBonuses({.gemType = kind, .value = value, .value2 = value2});
    // The cast to a reference throws if the bonus is of another type. The result is returned as a
    // copy because the list ends with this function.
    return dynamic_cast<Data&>(*made.at(0));
}

TEST(GemBonuses, EachKindCarriesItsValues) {
    const auto vampire = BonusOf<bonuses::TowerVampireBonusData>(GemType::TowerVampire, 2.5f, 7.5f);
    // Whole-number fields round halves to even, so 2.5 gives 2 and 7.5 gives 8, while the float
    // fields below keep 12.5 and 1.5 as they are.
    EXPECT_EQ(vampire.RestoreHealthPoints, 2);
    EXPECT_EQ(vampire.ChancePercents, 8);
    const auto less = BonusOf<bonuses::EnemyDamageBonusData>(GemType::HealthDependentDamageLess, 12.5f, 70);
    EXPECT_THAT(std::tie(less.DamagePercents, less.HealthPercents, less.IsLess),
                FieldsAre(12.5f, 70.f, true));
    EXPECT_FALSE(BonusOf<bonuses::EnemyDamageBonusData>(GemType::HealthDependentDamageMore, 1).IsLess);
    EXPECT_EQ(BonusOf<bonuses::ElementBonusData>(GemType::ElementDamage, 1.5f).Percents, 1.5f);
    EXPECT_EQ(BonusOf<bonuses::AdditionalDamageToBossData>(GemType::AdditionalDamageToBoss, 1.5f)
                  .AdditionalDamagePercents,
              2);
    EXPECT_EQ(BonusOf<bonuses::SpellBonusData>(GemType::CoolDown, -10).SpellTowerChanges.cooldownPercents,
              -10);
    EXPECT_EQ(BonusOf<bonuses::SpellBonusData>(GemType::SpellDamage, 9).SpellParamsChanges->damagePercents,
              9);
    EXPECT_THROW(GemBonusFactory::CreateGemBonuses({.gemType = GemType::BaseDamage}),
                 engine::ArgumentOutOfRangeError);
}

TEST(GemBonuses, SpellGemsGiveOneForEachSpellThatTheyCanChange) {
    const auto count = [](GemType kind, SpellId spell) {
        return GemBonusFactory::CreateGemBonuses({.gemType = kind, .spellId = spell}).size();
    };
    // A gem without a spell of its own gives one bonus for each spell it can change. SpikyLog
    // accounts for the difference between 9 and 8: it takes a cooldown bonus but no damage bonus.
    EXPECT_EQ(count(GemType::CoolDown, SpellId::Undefined), 9);
    EXPECT_EQ(count(GemType::CoolDown, SpellId::SpikyLog), 1);
    EXPECT_EQ(count(GemType::SpellDamage, SpellId::Undefined), 8);
    EXPECT_EQ(count(GemType::SpellDamage, SpellId::SpikyLog), 0);
}

TEST(GemGroups, NameTheKinds) {
    EXPECT_EQ(GemConstants::GetGemType(23), GemType::ElementDamage);
    // The argument is not a gemType of the table: the fire gem has gemType 3 there, while 3 gives
    // Undefined here.
    EXPECT_EQ(GemConstants::GetGemType(3), GemType::Undefined);
}

using ShippedGems = support::GameDataTest;

TEST_F(ShippedGems, FillEveryPieceAtEveryRarityAndAllHelp) {
    std::map<std::pair<GearType, RareType>, int> kinds;
    for (const auto& [id, row] : LoadData().Gems()) {
        SCOPED_TRACE(id);
        // An entry exists only for a pair that some row has, so the size check at the end finds a
        // piece and rarity without gems, and the count check finds one with fewer gems than a
        // piece has slots.
        ++kinds[{row.gearType, row.rarity}];
        EXPECT_THAT(Gem(row).FormatDescription(), Not(HasSubstr("{")));
        // Only gems that count as start bonuses must yield one; the rest pass.
        EXPECT_TRUE(!GemProvider::IsStartBonus(id) || !GemProvider::GetBonusesFromGem(id).empty());
        // The comparison works both ways: a cooldown gem must be negative, and no other kind may
        // be.
        EXPECT_EQ(row.value < 0, row.gemType == GemType::CoolDown);
        EXPECT_EQ(row.value2 < 0, row.gemType == GemType::TowerHealthResistance);
        EXPECT_EQ(row.damageType != battlefield::DamageType::Default, row.gemType == GemType::ElementDamage);
    }
    EXPECT_THAT(kinds, AllOf(SizeIs(6 * 7), Each(Pair(_, Ge(GearData{}.MaxGemCount)))));
}

}  // namespace
}  // namespace hero
