/*
 * Checks who gets attacked: the weighted choice, the ray through a crowd, the detectors beneath
 * them and the random provider. Most tests share a column of ten dummies at known distances, so
 * the expected enemies can be named by index. The weighted provider gives enemies weights by
 * distance, health or a tap, and draws among the heaviest when its pool is larger than the number
 * asked for.
 */
#include "Game/Battlefield/LevelViews/LevelViewLinks.h"
#include "Game/Casting/AutoTower/PredictedDamage.h"
#include "Game/Casting/AutoTower/Targeting/RayTargetProvider.h"
#include "Game/Casting/AutoTower/Targeting/SmartTargetProvider.h"
#include "Game/Casting/Tower/TargetDetector.h"
#include "Support/GameBattleTest.h"

namespace {

using namespace casting;
using namespace testing;

class Targeting : public support::BattleTest {
protected:
    static engine::Ref<TargetDetector> Detector() { return Context().LevelViewLinks()->TargetDetector(); }

    /// Prefers the nearest, and draws among that share of the enemies.
    static SmartTargetProviderConstants Nearest(int percent) {
        // A share of the enemies found: 25 percent of ten gives a pool of three.
        return {.getClosestEnemiesPercent = percent,
                .curveBase = 1.2f,
                .xOffset = 30,
                .distanceInfluenceFactor = 1};
    }

    /// Ten dummies, from the farthest at z = 12 to the nearest at z = 3.
    EnemyList Column() {
        EnemyList enemies;
        // The index is 12 - z, so column[0] is the farthest and column[9] the nearest. Whole steps
        // keep the float exact.
        for (float z = 12; z >= 3; --z) {
            enemies.push_back(Dummy({0, 0, z}));
        }
        return enemies;
    }
};

TEST_F(Targeting, TheDrawIsAmongTheHeaviestAndAFullPoolNeedsNone) {
    const EnemyList column = Column();
    SmartTargetProvider provider(Detector(), Nearest(25));
    std::unordered_set<EnemyRef> drawn;
    // One draw shows one enemy, so many are needed to see the whole pool of three and nothing
    // beyond it.
    for (int i = 0; i < 100; ++i) {
        drawn.insert(provider.GetTargets(1, 20).at(0));
    }
    EXPECT_THAT(drawn, UnorderedElementsAre(column[9], column[8], column[7]));
    // As many are asked for as the pool holds, so they come without a draw, heaviest first.
    EXPECT_THAT(provider.GetTargets(3, 20), ElementsAre(column[9], column[8], column[7]));
    // Within 1.5 of z = 12 stand only column[0] and column[1], and the first is excluded.
    EXPECT_THAT(provider.GetTargets(1, 1.5f, engine::Vec3(0, 0, 12), {column[0]}), ElementsAre(column[1]));
}

TEST_F(Targeting, WeightsTooSmallToBeDrawnAreToppedUpInTheDetectorsOrder) {
    const EnemyList column = Column();
    // Without any influence set no weight tells the enemies apart, so the two come in the order of
    // the detector, which is that of spawning.
    EXPECT_THAT(SmartTargetProvider(Detector(), {.getClosestEnemiesPercent = 200}).GetTargets(2, 20),
                ElementsAre(column[0], column[1]));
    EXPECT_THAT(SmartTargetProvider(Detector(), {}).GetTargets(2, 20), ElementsAre(column[0], column[1]));
}

TEST_F(Targeting, AHurtEnemyCanOutweighANearerOne) {
    const EnemyList column = Column();
    // Leaves it 1 health, which makes its health term outweigh the lead of the nearest.
    column[2]->Health()->ApplyCumulativeDamage(DummyHealth - 1);
    SmartTargetProviderConstants constants = Nearest(0);
    constants.healthInfluenceFactor = 1;
    EXPECT_THAT(SmartTargetProvider(Detector(), constants).GetTargets(2, 20),
                ElementsAre(column[2], column[9]));
    // Without a distance term at all, its curve of zeros is infinite, and must not drown the health term.
    EXPECT_THAT(SmartTargetProvider(Detector(), {.healthInfluenceFactor = 1}).GetTargets(1, 20),
                ElementsAre(column[2]));
}

TEST_F(Targeting, ADoomedEnemyIsSkippedUnlessItIsTapped) {
    const EnemyList column = Column();
    SmartTargetProviderConstants constants = Nearest(100);
    SmartTargetProvider deaf(Detector(), constants);
    constants.addMaxWeightToHandTarget = true;
    SmartTargetProvider obedient(Detector(), constants);
    column[0]->SetHandTargeted();
    {
        // Announces a lethal hit on all ten for as long as this object lives. The end of the block
        // withdraws it, and the enemies can be chosen again.
        const PredictedDamage lethal(column, DummyHealth);
        EXPECT_THAT(deaf.GetTargets(1, 20), IsEmpty());
        // Three are asked for, but the tap exempts only the tapped enemy, so it comes alone.
        EXPECT_THAT(obedient.GetTargets(3, 20), ElementsAre(column[0]));
    }
    EXPECT_THAT(deaf.GetTargets(20, 20), SizeIs(10));
    // The pool is the whole column, so a single draw could hit the tapped one by luck.
    for (int i = 0; i < 20; ++i) {
        EXPECT_THAT(obedient.GetTargets(1, 20), ElementsAre(column[0]));
    }
}

TEST_F(Targeting, TheRayGoesThroughTheMostEnemies) {
    const EnemyRef lone = Dummy({-3, 0, 4});
    const EnemyList line = {Dummy({1, 0, 4}), Dummy({2, 0, 8}), Dummy({3, 0, 12})};
    RayTargetProvider provider(Detector());
    const DirectionTargetProviderResult best = provider.GetDirectionToAttack({}, 20, line);
    EXPECT_EQ(best.Enemies, line);
    // The three stand on one line from the origin, 1 aside for every 4 ahead: atan(1 / 4) is about
    // 14 degrees.
    EXPECT_NEAR(engine::YawOf(best.Direction), 14, 4);

    // These two lie in different directions, about -37 and 14 degrees. The expected answer is
    // straight ahead with an empty list, so a caller has to be ready for no enemies.
    const DirectionTargetProviderResult none = provider.GetDirectionToAttack({}, 6, {lone, line[0]});
    EXPECT_EQ(none.Direction, engine::Forward);
    EXPECT_THAT(none.Enemies, IsEmpty());
}

TEST_F(Targeting, BothDetectorsAnswerTheClosestLivingEnemies) {
    const EnemyList column = Column();
    Kill(column[9]);
    for (const auto& detector :
         {Detector(), Spawn<TargetDetector>(R"({"casting::ColliderTargetDetectorComponent": {}})")}) {
        // The nearest is dead and column[7] is excluded, so the next two by distance are at z = 4
        // and z = 6.
        EXPECT_THAT(detector->GetClosestEnemies(2, 20, {}, {column[7]}), ElementsAre(column[8], column[6]));
        // The enemy at exactly 5 is counted as in range.
        EXPECT_THAT(detector->GetEnemiesInRange(5, {}), UnorderedElementsAre(column[8], column[7]));
    }
}

TEST_F(Targeting, TheRandomProviderCopesWithAnEmptyField) {
    const auto provider = Spawn(R"({"casting::EnemyHolderTargetDetectorComponent": {},
        "casting::RandomTargetProvider": {"targetDetector": ".", "targetsPool": 1}})")
                              ->Get<ITargetProvider>();
    EXPECT_THAT(provider->GetTargets(2, 20), IsEmpty());
    const EnemyList column = Column();
    // One target with a pool of 1 is drawn from the two nearest, so either may come.
    EXPECT_THAT(provider->GetTargets(1, 20), ElementsAre(AnyOf(column[9], column[8])));
}

}  // namespace
