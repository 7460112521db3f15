// The rules that shipped content must obey although breaking them raises no error: a wave that never
// comes, a bonus that is never offered, a purchase that gives nothing.
//
// Rules that take a match or a screen to check stand with their subsystem, in the tests named Shipped* and
// RewardContent, and in EnemyKinds, LevelViews, SpellHits and Tutorial.

#include <set>

#include "Engine/Assets/AssetLibrary.h"
#include "Game/Battlefield/Waves/WaveConfig.h"
#include "Game/Battlefield/Waves/WaveSpawner.h"
#include "Game/Bonuses/Configs/BonusConfig.h"
#include "Game/Bonuses/Configs/BonusesConfig.h"
#include "Game/Boot/GameData/SpellRewardRowExtractor.h"
#include "Game/Boot/Levels/StageCollectionConfig.h"
#include "Game/Boot/Levels/StageConfig.h"
#include "Game/Casting/AutoTower/Configs/SpellCollectionConfig.h"
#include "Game/Casting/AutoTower/Configs/SpellConfig.h"
#include "Game/Casting/AutoTower/Configs/SpellProgressions.h"
#include "Game/Casting/AutoTower/Targeting/TargetProviderConstantsConfig.h"
#include "Game/Hero/GemsSystem/Gem.h"
#include "Game/Rewards/Generation/GemRewardProvider.h"
#include "Game/Store/Catalog/GemBundleOffersConfig.h"
#include "Game/Store/Offers/OfferConfig.h"
#include "Game/Tutorial/Scenario/Actions/ProgressActions.h"
#include "Game/Tutorial/Scenario/ScenarioConfig.h"
#include "Support/GameDataTest.h"

namespace {

using namespace boot;
using namespace testing;
using engine::LoadAsset;
using engine::Ref;

// Loads the game data once for each test, since GoogleTest builds a new fixture every time. The
// helpers fetch the spells and bonuses from the shipped JSON files, so the tests judge the content
// itself and not a sample.
class ContentRules : public support::GameDataTest {
protected:
    ContentRules() { LoadData(); }

    static Ref<casting::SpellConfig> Spell(SpellId id) {
        return LoadAsset<casting::SpellCollectionConfig>("configs/spells/Spells.json")->GetSpell(id);
    }

    // Leaves out Undefined, which is a value of the enum but has no spell to look up.
    static std::vector<SpellId> Spells() {
        std::vector<SpellId> spells;
        std::ranges::remove_copy(engine::EnumValues<SpellId>(), std::back_inserter(spells),
                                 SpellId::Undefined);
        return spells;
    }

    static const bonuses::BonusCollectionVariantConfig& Bonuses() {
        return *LoadAsset<bonuses::BonusesConfig>("configs/bonuses/Bonuses.json")
                    ->GetBonusCollectionVariant();
    }
};

/// The speeds, lifetimes and tick periods of a level row.
std::vector<float> Paces(Ref<casting::SpellProgression> row) {
    using namespace casting;
    // The first type that fits decides which numbers are returned. A new kind of row needs a
    // branch here, or its paces go unchecked.
    if (const auto projectile = row.As<SpellProjectileProgression>()) {
        return {projectile->flySpeed};
    }
    if (const auto block = row.As<IceBlockProgression>()) {
        return {block->lifeDuration, block->damageCooldown};
    }
    if (const auto wind = row.As<WindProgression>()) {
        return {wind->lifeTime, wind->damageCooldown, wind->speed, wind->maxMoveSpeed,
                wind->maxMoveSpeedDistance};
    }
    if (const auto katana = row.As<KatanaProgression>()) {
        return {katana->lifeTime, katana->moveSpeed, katana->maxMoveSpeed};
    }
    if (const auto beam = row.As<BeamProgression>()) {
        return {beam->lifeTime, beam->damageCooldown};
    }
    if (const auto log = row.As<SpikyLogProgression>()) {
        return {log->speed, log->damageCooldown};
    }
    // A row of another type has nothing to check: Each(Gt(0)) holds for an empty list, and the
    // cooldown is tested apart from this.
    return {};
}

// Measures the area under each sub-wave's intensity curve from 0 to 1. A curve that stays at 0
// fails, and one that stays at 0.02 passes, since its area is 0.02.
TEST_F(ContentRules, EverySpawnCurveIsLargeEnoughToSpawn) {
    for (const auto& stage :
         LoadAsset<StageCollectionConfig>("configs/stages/Stages.json")->GetStagesVariant()->stages) {
        for (const auto& wave : stage->waves) {
            for (const auto& subWave : wave->subWaves) {
                const auto intensity = [&](float time) { return subWave.spawnIntensity.Evaluate(time); };
                // The integral is the spawner's own function, so the test and the game share one
                // way of adding up a curve.
                EXPECT_GT(battlefield::WaveSpawner::Integrate(intensity, 0, 1, 100), 0.01)
                    << stage->stageId << ", wave " << wave->waveNumber;
            }
        }
    }
}

// Checks each level row of each spell, because one bad number at a high level would not show at
// the lower ones. Zero fails as well as a negative number, for the cooldown and for the paces
// alike.
TEST_F(ContentRules, SpellsHaveARarityWithShardsAndKeepMovingAtEveryLevel) {
    for (const SpellId id : Spells()) {
        SCOPED_TRACE(engine::EnumName(id));
        EXPECT_THAT(Spell(id)->Rarity().rareType, AnyOf(RareType::Common, RareType::Rare, RareType::Epic));
        for (const auto& row : Spell(id)->GetProgressions()) {
            EXPECT_GT(row->cooldownTime, 0) << row->level;
            EXPECT_THAT(Paces(row), Each(Gt(0))) << row->level;
        }
    }
}

// Locked cards are passed over, so a spell needs the extra weight for the tapped enemy only if the
// new player already has it.
TEST_F(ContentRules, ANewPlayersSpellsAimAtTheEnemyHeTaps) {
    const auto targeting =
        LoadAsset<casting::TargetProviderConstantsConfig>("configs/spells/TargetConstants.json");
    for (const CardProgressData& card : Data().CardProgress().Cards()) {
        EXPECT_TRUE(card.State == CardState::Locked ||
                    targeting->GetConstants(card.SpellId).addMaxWeightToHandTarget)
            << engine::EnumName(card.SpellId);
    }
}

TEST_F(ContentRules, EveryBonusCanBeOfferedAndArmourProtects) {
    for (const auto& bonus : Bonuses().bonuses) {
        SCOPED_TRACE(bonus->id);
        // Permanent spell bonuses are left out, as the level limits are tested just for the
        // others.
        if (const auto upgrade = bonus.As<bonuses::SpellBonusConfig>(); upgrade && !upgrade->isPermanent) {
            // The lock level must lie above the unlock level and above 1. Unlock 3 with lock 4
            // passes; unlock 0 with lock 1 fails, because max(0, 1) is 1.
            EXPECT_GT(upgrade->lockSpellLevel, std::max(upgrade->unlockSpellLevel, 1));
            // Takes the last row for the highest level, which holds while the rows are sorted by
            // level. A spell that ends at level 5 could never reach an unlock level of 6.
            EXPECT_TRUE(Spell(upgrade->spellId)->GetProgressions().back()->level >=
                        upgrade->unlockSpellLevel);
        }
        if (const auto armour = bonus.As<bonuses::TowerResistanceBonusConfig>()) {
            // The percentage is signed, and protection is negative: -20 passes, while 0 and 20
            // fail.
            EXPECT_LT(armour->resistancePercents, 0);
        }
    }
}

TEST_F(ContentRules, AnEvolutionIsPermanentJustWhenItsIconSaysSo) {
    for (const auto& [spell, evolutions] : Data().SpellEvolutions()) {
        for (const hero::SpellEvolutionData& evolution : evolutions) {
            for (const std::string& id : evolution.bonusIds) {
                const auto bonus = Bonuses().FindBonus(id);
                // Compares two yes-or-no answers, so it fails both for a permanent bonus under
                // another evolution type and for a passing bonus under SpellUpgrade.
                EXPECT_EQ(bonus->isPermanent, evolution.evolutionType == EvolutionType::SpellUpgrade) << id;
                EXPECT_EQ(bonus->title, evolution.title) << id;
            }
        }
    }
}

// Builds each gem's description as the game does and compares its wording with the gem's data, in
// both directions: the words must be there when the data calls for them and absent when it does
// not.
TEST_F(ContentRules, GemsSayWhatTheyDo) {
    for (const auto& [id, gem] : Data().Gems()) {
        SCOPED_TRACE(id);
        const std::string text = hero::Gem(gem).FormatDescription();
        for (const SpellId spell : Spells()) {
            // A gem of one spell must open with that spell's name and no other. This also fails if
            // one name begins another, as "Fire" does "Fireball", because the text would then
            // start with both.
            EXPECT_EQ(text.starts_with(Spell(spell)->displayName), gem.spellId == spell) << text;
        }
        // The two kinds are named for the comparison that rules them out.
        EXPECT_EQ(Value(text, HasSubstr("above")), gem.gemType == GemType::HealthDependentDamageLess);
        EXPECT_EQ(Value(text, HasSubstr("below")), gem.gemType == GemType::HealthDependentDamageMore);
        if (gem.gemType == GemType::TowerVampire) {  // it heals on a roll of 0 up to and including value2
            // A value2 of 9 covers the rolls 0 to 9, which are ten, so the text must say 10%.
            EXPECT_THAT(text, StartsWith(fmt::format("{}% chance", gem.value2 + 1)));
        }
    }
}

// Such shards go to a spell that the player owns, and are lost when he has none of their rarity.
TEST_F(ContentRules, TheLadderGivesASpellOfARarityBeforeItsShards) {
    // Starts from the rarities of the cards that a new player has unlocked; the climb below adds
    // to them.
    std::set<RareType> owned;
    for (const CardProgressData& card : Data().CardProgress().Cards()) {
        if (card.State != CardState::Locked) {
            owned.insert(Spell(card.SpellId)->Rarity().rareType);
        }
    }
    // Limits just the Rare and Epic individual shards. Other reward types pass whatever is owned.
    const auto isUsable = [&](RewardType type) {
        return (type != RewardType::ShardIndividualRare || owned.contains(RareType::Rare)) &&
               (type != RewardType::ShardIndividualEpic || owned.contains(RareType::Epic));
    };
    // Climbs from level 2 and stops at the first level without rows, so levels beyond a gap are
    // not looked at.
    for (int level = 2; const auto* rows = Data().LevelRewards().Find(level); ++level) {
        SCOPED_TRACE(fmt::format("level {}", level));
        for (const RewardRow& row : *rows) {
            // A row is tested before its own spells are added. A spell thus helps the rows after
            // it, even at the same level, but not the shards in its own chest.
            EXPECT_TRUE(isUsable(row.type));
            if (const auto* chest = Data().ChestRewards().Find(row.id)) {
                EXPECT_THAT(*chest, Each(Field(&ChestRewardRow::rewardType, Truly(isUsable)))) << row.id;
            }
            for (const SpellId spell : SpellRewardRowExtractor::GetSpellsFromRewardRow(Data(), row)) {
                owned.insert(Spell(spell)->Rarity().rareType);
            }
        }
    }
    // Three is the number of rarities a spell may have. It also catches a ladder that ended too
    // early to hand out a spell of each.
    EXPECT_THAT(owned, SizeIs(3));
}

TEST_F(ContentRules, ANewPlayerCanGetAGemOfEveryRarityThatABundleNames) {
    for (const auto& bundle :
         LoadAsset<store::GemBundleOffersConfig>("configs/store/GemBundles.json")->gemBundleOffers) {
        // A set, because the granted rarity, the fallback and the chances may name the same
        // rarity, and one draw for each is enough.
        std::set rarities{bundle.grantedRarity, bundle.gemBundleItem.dropIfEmpty};
        for (const GemChance& chance : bundle.gemBundleItem.gemChances) {
            rarities.insert(chance.rareType);
        }
        for (const RareType rarity : rarities) {
            // Which gem is drawn does not matter; a rarity fails when the draw throws.
            EXPECT_NO_THROW(rewards::GemRewardProvider().GetRandomGem(rarity))
                << bundle.bundleId << ", " << engine::EnumName(rarity);
        }
    }
}

TEST_F(ContentRules, OffersCanBePaidForAndWaitForTheLastLesson) {
    const auto config = LoadAsset<store::OffersConfig>("configs/offers/Offers.json");
    for (const auto& offer : config->offers) {
        // Any other payment method in the offers file fails here under the offer's id.
        EXPECT_THAT(offer->paymentMethod, AnyOf(PaymentMethod::Free, PaymentMethod::Fiat)) << offer->id;
    }
    for (const char* lesson : {"MainScreen", "SpellBook", "Shop"}) {
        const auto scenario =
            LoadAsset<tutorial::ScenarioConfig>(fmt::format("configs/tutorial/{}.json", lesson));
        for (const auto& step : scenario->scenarioActions) {
            // Steps of other kinds set no level and are skipped, so a lesson without a level gate
            // passes.
            if (const auto gate = step.As<tutorial::LevelActionConfig>()) {
                // Strictly above: if a lesson waits for level 5, offers may start at level 6 but
                // not at 5.
                EXPECT_GT(config->minLevelToShowOffer, gate->targetLevel) << lesson;
            }
        }
    }
}

}  // namespace
