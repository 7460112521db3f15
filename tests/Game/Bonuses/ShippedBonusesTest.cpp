/*
 * Holds the bonus catalogue in configs/bonuses/Bonuses.json against the rest of the shipped data
 * and against running matches. The first fixture loads the catalogue and offers two measurements:
 * damage dealt in a timed fight, and a vector of figures that bonuses can shift. The second
 * fixture repeats one test per spell; it rebuilds the spell's tower, applies each upgrade behind
 * its prerequisites and then compares a plain with a fully upgraded fight. Bonuses pile up within
 * a test, so the order of applying and measuring matters.
 */
#include <set>

#include "Game/Battlefield/Damage/DamageHolder.h"
#include "Game/Bonuses/Kinds/SpellBonus.h"
#include "Game/Casting/AutoTower/Modules/ModuleConfig.h"
#include "Game/Casting/AutoTower/Modules/ModuleProcessor.h"
#include "Game/Casting/AutoTower/Towers/SpellTowerBase.h"
#include "Support/BonusMatchTest.h"

namespace {

using namespace bonuses;
using namespace testing;
using battlefield::DamageType;
using battlefield::EnemyVariant;
using boot::SpellId;

class ShippedBonuses : public support::BonusMatchTest {
protected:
    static const BonusCollectionVariantConfig& Catalogue() {
        return *engine::LoadAsset<BonusesConfig>("configs/bonuses/Bonuses.json")->GetBonusCollectionVariant();
    }

    /// What a pack of sturdy enemies loses to the deck in a fight of the same length each time.
    int Fight() {
        // A dead enemy adds exactly this amount and no more, so it has to lie far above what a
        // fight deals, or stronger decks would stop showing larger totals. Six times a million
        // still fits an int.
        constexpr int Health = 1'000'000;
        std::vector<engine::Ref<battlefield::Enemy>> pack;
        for (int i = 0; i < 6; ++i) {
            // Puts the six in a row from x = -2.5 to 2.5, with the third coordinate alternating
            // between 4 and 5.
            pack.push_back(Spawn(EnemyVariant::TutorialSkeleton, {i - 2.5f, 0, 4 + i % 2}));
            pack.back()->Health()->Initialize(Health);
        }
        Caster().ForceAllZeroCooldown();
        Caster().Enable();
        Wait(5);
        Caster().Disable();
        int damage = 0;
        for (const auto& enemy : pack) {
            // A reference that is empty or an enemy that has died counts as all of its health
            // lost. A survivor left with 999,400 adds 600.
            const bool isAlive = enemy && enemy->IsAlive();
            damage += Health - (isAlive ? enemy->Health()->CurrentHealth() : 0);
            if (isAlive) {
                // Survivors would otherwise stand among the next fight's pack and draw attacks
                // that its sum does not count.
                Kill(enemy);
            }
        }
        // The sum is already taken, so what still happens during this wait is left out of it.
        Wait(2);
        return damage;
    }

    /// What the bonuses that are about no spell can change.
    std::vector<int> MeasureMatch() {
        // Filling up first makes the first figure independent of earlier damage: it is what a hit
        // of 100 really takes, so a bonus that halved such hits would turn 100 into 50. The castle
        // is left hurt, which gives a healing bonus something to restore.
        Castle().SetHealth(Castle().MaxHealth());
        Castle().ApplyDamage(100, DamageType::Default);
        std::vector<int> figures{Castle().MaxHealth() - Castle().CurrentHealth(),
                                 Context().GameState().AdditionalDamageToBossesPercents,
                                 static_cast<int>(Context().EnemyHolder()->EnemyDeadAction.ListenerCount())};
        for (const DamageType type : engine::EnumValues<DamageType>()) {
            for (const float health : {1.f, 100.f}) {
                figures.push_back(Context().DamageHolder()->CalculateDamage({}, type, 100, health, 0));
            }
        }
        return figures;
    }
};

TEST_F(ShippedBonuses, EveryIdIsUniqueAndEveryMentionOfOneIsKnown) {
    Play();
    std::set<std::string> ids;
    std::vector<std::string> mentions;
    for (const engine::Ref<BonusConfig>& bonus : Catalogue().bonuses) {
        EXPECT_TRUE(ids.insert(bonus->id).second) << bonus->id;
        // Both what a bonus requires and what locks it count as mentions. They are checked after
        // all ids are collected, because a bonus may name one that stands later in the catalogue.
        for (const auto& conditions : {bonus->requiredBonuses, bonus->lockConditions}) {
            for (const OrCondition& condition : conditions) {
                mentions.insert(mentions.end(), condition.bonusId.begin(), condition.bonusId.end());
            }
        }
    }
    for (const PushBonusDropItem& item : Settings()->pushBonusDropConfig->pushBonusDropItems) {
        mentions.push_back(item.bonusId);
    }
    for (const auto& [spell, rows] : Data().SpellEvolutions()) {
        for (const hero::SpellEvolutionData& row : rows) {
            for (const std::string& id : row.bonusIds) {
                const auto bonus = Catalogue().FindBonus(id).Cast<SpellBonusConfig>();
                // Stops the test before the result is dereferenced, as an id that is no spell
                // bonus gives nothing to compare.
                ASSERT_TRUE(bonus) << id;
                EXPECT_EQ(bonus->spellId, spell) << id;
                EXPECT_TRUE(bonus->isPermanent || bonus->unlockSpellLevel == row.unlockLevel) << id;
            }
        }
    }
    for (const std::string& id : mentions) {
        EXPECT_TRUE(ids.contains(id)) << id;
    }
}

TEST_F(ShippedBonuses, NoRunOfPicksLeavesAWindowShort) {
    Play();
    for (int pick = 0; pick < 60; ++pick) {
        const BonusList cards = Provider().RollBonuses(*Settings());
        // An assertion rather than an expectation, since the next line takes the first card. Picks
        // stay applied, so the rolls draw on a catalogue of which more and more has been taken.
        ASSERT_THAT(cards, SizeIs(Settings()->rollBonusesCount)) << pick;
        Apply(cards[0]);
    }
}

TEST_F(ShippedBonuses, EachOneThatIsAboutNoSpellChangesTheMatch) {
    Play();
    for (const engine::Ref<BonusConfig>& config : Catalogue().bonuses) {
        if (config.As<CustomFrameBonusConfig>()) {
            // Measured anew for each bonus, because the earlier ones stay in force.
            const std::vector<int> before = MeasureMatch();
            const int health = Castle().CurrentHealth();
            Apply(config->id);
            // Has to be read before the second measurement, which fills the castle up and so wipes
            // out the trace of a heal.
            const bool healed = Castle().CurrentHealth() > health;
            EXPECT_TRUE(healed || MeasureMatch() != before) << config->id;
        }
    }
}

class ShippedSpellBonuses : public ShippedBonuses, public WithParamInterface<SpellId> {
protected:
    static bool Has(casting::ModuleType type) {
        // The tower is dereferenced unchecked, so Unlock() has to come before this.
        return static_cast<bool>(Caster().GetSpellTower(GetParam())->ModuleProcessor().TryGetModule(type));
    }

    void Unlock() {
        // Drops the towers along with the modules that earlier chains gave them, so each chain
        // starts from what the unlocking bonuses alone provide.
        Caster().RemoveAllSpellTower();
        for (const engine::Ref<BonusConfig>& config : Catalogue().bonuses) {
            if (const auto unlock = config.As<UnlockSpellBonusConfig>();
                unlock && unlock->spellId == GetParam()) {
                Apply(unlock->id);
            }
        }
    }

    /// With only the bonuses that lead to it, so that a chain that lacks its opener shows.
    void ApplyChain(const SpellBonusConfig& config) {
        // Goes depth first and takes the first alternative of each condition: for "A or B" and "C"
        // it applies A's chain, then C's, then this bonus. It ends at bonuses without
        // requirements, so these must not form a cycle.
        for (const OrCondition& condition : config.requiredBonuses) {
            ApplyChain(*Catalogue().FindBonus(condition.bonusId.at(0)).Cast<SpellBonusConfig>());
        }
        for (const engine::Ref<casting::ModuleConfig>& module : config.modules) {
            const auto data = module->GetData();
            for (const casting::ModuleType parent : data->ParentModules) {
                EXPECT_TRUE(Has(parent)) << config.id << " has nothing to nest in";
            }
            const bool opens = engine::Contains(Openers, module->AssetName());
            // A module without parents passes when it opens and its type is absent, or when it
            // adds and its type is present. "Burn" passes on a bare tower but fails once a burn
            // module is there. Has() sees the tower as the prerequisites left it, as Apply() comes
            // last.
            EXPECT_TRUE(!data->ParentModules.empty() || opens != Has(data->ModuleType()))
                << config.id << (opens ? " opens a module twice" : " has nothing to add to");
        }
        Apply(config.id);
    }

    static constexpr std::array Openers{"Burn",   "Stun",          "Slow", "Critical", "Explosion",
                                        "Shards", "SeekingShards", "Push", "Wound",    "Execute"};
};

TEST_P(ShippedSpellBonuses, EachFitsItsTowerAndTogetherTheyFightHarder) {
    Play();
    std::vector<engine::Ref<SpellBonusConfig>> upgrades;
    for (const engine::Ref<BonusConfig>& config : Catalogue().bonuses) {
        if (const auto upgrade = config.As<SpellBonusConfig>(); upgrade && upgrade->spellId == GetParam()) {
            EXPECT_LT(upgrade->unlockSpellLevel, upgrade->lockSpellLevel) << upgrade->id;
            upgrades.push_back(upgrade);
            Unlock();
            ApplyChain(*upgrade);
        }
    }
    // Keeps the loop above from passing for a spell with few or no upgrades.
    EXPECT_THAT(upgrades, SizeIs(Ge(6)));

    Unlock();
    const int plain = Fight();
    for (const engine::Ref<SpellBonusConfig>& upgrade : upgrades) {
        Apply(upgrade->id);
    }
    // With a plain result of 0 any damage at all would pass the next check. A plain 4,000 asks for
    // more than 12,000.
    EXPECT_GT(plain, 0);
    EXPECT_GT(Fight(), plain * 3);
}

INSTANTIATE_TEST_SUITE_P(Spells, ShippedSpellBonuses,
                         Values(SpellId::Thunderbolt, SpellId::Fireball, SpellId::IceBlock, SpellId::Wind,
                                SpellId::Katana, SpellId::MagicBolt, SpellId::IceBolt, SpellId::Beam,
                                SpellId::SpikyLog),
                         [](const auto& test) { return engine::EnumName(test.param); });

}  // namespace
