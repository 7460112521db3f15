/*
 * Checks which bonuses a roll may offer, what weight each candidate has and how the draw uses
 * those weights. The helpers reduce bonuses to their ids or chances. Candidates and Weights roll
 * first, because the provider's candidate list belongs to its latest roll. The tests then change
 * the match through picks, cards or castle health and look at the list again.
 */
#include "Game/Battlefield/CoreExperience/ExperienceController.h"
#include "Game/Bonuses/Roll/BalanceController.h"
#include "Support/BonusMatchTest.h"

namespace {

using namespace bonuses;
using namespace testing;

class BonusRoll : public support::BonusMatchTest {
protected:
    // Settings without entries keep the defaults in force; a test that needs push drops replaces
    // them before Play.
    BonusRoll() { UseSettings("{}"); }

    static std::vector<std::string> Ids(const BonusList& bonuses) {
        std::vector<std::string> ids;
        for (const BonusPtr& bonus : bonuses) {
            ids.push_back(bonus->Id);
        }
        return ids;
    }

    static std::vector<std::string> Roll() { return Ids(Provider().RollBonuses(*Settings())); }

    static std::vector<std::string> Candidates() {
        Roll();
        return Ids(Provider().Candidates());
    }

    static std::vector<float> Weights() {
        Roll();
        std::vector<float> weights;
        for (const BonusPtr& bonus : Provider().Candidates()) {
            weights.push_back(bonus->BonusChance());
        }
        return weights;
    }
};

TEST_F(BonusRoll, ConditionsFollowThePicks) {
    // The list holds two groups. Every group must be met, but within a group one id is enough, so
    // "a" and "b" together satisfy it although "never" is not picked.
    const std::string both = R"([{"bonusId": ["a"]}, {"bonusId": ["b", "never"]}])";
    UseCatalogue({Entry("a", R"("isOneTimeBonus": true)"), Entry("b"),
                  Entry("opens", R"("requiredBonuses": )" + both),
                  Entry("closes", R"("lockConditions": )" + both), Entry("never", R"("isPermanent": true)"),
                  Entry("level12", R"("minLevel": 12)"), Entry("level13", R"("minLevel": 13)")});
    Play();
    // The player is at level 12, so the entry for level 13 stays out, as does the permanent one.
    EXPECT_THAT(Candidates(), ElementsAre("a", "b", "closes", "level12"));
    Apply("a");
    EXPECT_THAT(Candidates(), ElementsAre("b", "closes", "level12"));
    Apply("b");
    // The second pick meets both groups, which opens one entry and closes the other in the same
    // roll. "b" may be picked again, whereas "a" was for one time.
    EXPECT_THAT(Candidates(), ElementsAre("b", "opens", "level12"));

    EXPECT_THAT(Ids(Provider().GetUnlockingBonuses("b")), ElementsAre("opens"));
    Apply("opens");
    // With its one dependent already applied, "b" has nothing left to unlock.
    EXPECT_THAT(Provider().GetUnlockingBonuses("b"), IsEmpty());
}

TEST_F(BonusRoll, SpellBonusesFollowTheDeckAndTheSpellBook) {
    const auto unlock = [](const std::string& spell) {
        return Entry(spell, R"("spellId": ")" + spell + '"', "UnlockSpell");
    };
    UseCatalogue(
        {unlock("MagicBolt"), unlock("Beam"), unlock("Wind"),
         Entry("beam1", R"("spellId": "Beam", "unlockSpellLevel": 1, "lockSpellLevel": 2)", "Spell"),
         Entry("beam2", R"("spellId": "Beam", "unlockSpellLevel": 2, "lockSpellLevel": 9)", "Spell")});
    Play();
    // MagicBolt is already in use, Beam and Wind are cards the player has not unlocked, and the
    // Beam upgrades need the spell in the match.
    EXPECT_THAT(Candidates(), IsEmpty());
    Data().CardProgress().UnlockCard(boot::SpellId::Beam);
    EXPECT_THAT(Candidates(), ElementsAre("Beam"));
    Apply("Beam");
    EXPECT_THAT(Candidates(), ElementsAre("beam1"));
    Data().CardProgress().UpgradeCard(boot::SpellId::Beam, 9);
    // The level ranges of the two upgrades follow on from each other, so raising the card swaps
    // one for the other.
    EXPECT_THAT(Candidates(), ElementsAre("beam2"));
}

TEST_F(BonusRoll, WeightsFollowTheCastleTheStruggleAndThePushDrops) {
    UseSettings("{}", R"({"bonusId": "pushed", "factor": 5, "maxPlayerLevel": 12, "maxWave": 0},
                         {"bonusId": "strong", "factor": 9, "maxPlayerLevel": 11, "maxWave": 9})");
    UseCatalogue({Entry("heal", R"("bonusChance": 2)", "Health"), Entry("strong", R"("isStrongBonus": true)"),
                  Entry("pushed")});
    Play();
    // A full castle cuts the heal's chance of 2 to a quarter. The push for "pushed" applies at
    // level 12 and multiplies by 5, while the one for "strong" ends at level 11 and does nothing.
    EXPECT_THAT(Weights(), ElementsAre(0.5f, 1, 5));

    Castle().SetHealth(CastleMaxHealth / 2);
    engine::FindInScene<BalanceController>()->AdView();  // this try is one of two, and this ad the only one
    EXPECT_THAT(Weights(), ElementsAre(2, 2.5f, 5));

    // One point below half health is where the heal's factor jumps from 1 to 4, turning its chance
    // of 2 into 8.
    Castle().SetHealth(CastleMaxHealth / 2 - 1);
    Context().ExperienceController()->ForceComplete();
    EXPECT_THAT(Weights(), ElementsAre(8, 2.5f, 1));
}

TEST_F(BonusRoll, DrawsByWeightWithinTheLimitOfEachType) {
    // The limit of 1 for the type leaves room for a single bonus in each roll, although two are
    // candidates.
    UseCatalogue({Entry("common", R"("bonusChance": 3)"), Entry("rare")}, 1);
    Play();
    int common = 0;
    for (int roll = 0; roll < 200; ++roll) {
        const std::vector<std::string> ids = Roll();
        ASSERT_THAT(ids, SizeIs(1));
        common += ids[0] == "common";
    }
    // Weights of 3 and 1 give 3/4 of 200 rolls, or 150. The standard deviation is about 6, so a
    // margin of 25 is some four of them and chance failures are very rare.
    EXPECT_NEAR(common, 150, 25);
}

TEST_F(BonusRoll, WithoutWeightsTakesTheFirstThatAreNotRunning) {
    const std::string none = R"("bonusChance": 0)";
    UseCatalogue({Entry("a", none), Entry("b", none), Entry("c", none), Entry("d", none), Entry("e", none),
                  Entry("f", none)});
    Play();
    Context().GameState().BonusesData.AddContinuousBonus("b");
    // With no weight to draw by, the roll goes through the catalogue in order and fills its four
    // places, passing over the running "b".
    EXPECT_THAT(Roll(), ElementsAre("a", "c", "d", "e"));
}

TEST_F(BonusRoll, OneBadEntryEmptiesTheCatalogue) {
    UseCatalogue({Entry("good"), Entry("bad", R"("spellId": "Undefined")", "Spell")});
    Play();
    EXPECT_EQ(TakeErrors(""), 2);
    EXPECT_THAT(Roll(), IsEmpty());
}

}  // namespace
