/*
 * Tests the wheel view by itself, with blank sectors in place of the real prize views. Each test
 * hangs sectors with chosen weights under the disc, passes them to Initialize and calls TurnWheel,
 * which returns the winning index together with the rotation routine, or nothing when no draw is
 * possible. SetCollected takes a sector out and moves later draws to the ad weights, until
 * Initialize is called again.
 */
#include <set>

#include "Engine/Assets/Register.h"
#include "Game/Bonuses/LuckyWheel/LuckyWheelSectorViews.h"
#include "Game/Bonuses/LuckyWheel/LuckyWheelView.h"
#include "Support/EngineTest.h"

namespace wheeltest {

class BlankSector final : public bonuses::AbstractLuckyWheelSectorView {
    void SetCollectedView() override {}
};

// Registration lets the JSON in AddSectors create the type by its qualified name.
ENGINE_REGISTER(BlankSector)

}  // namespace wheeltest

namespace {

using namespace bonuses;
using namespace testing;

class WheelView : public support::EngineTest {
protected:
    void SetUp() override {
        // The wheel rests at (5, 7) rather than at the origin, so a test can tell whether the
        // shake puts it back where it was.
        wheel = Spawn<LuckyWheelView>(R"({"rect": {"position": [5, 7]},
            "bonuses::ShakeAnimation": {"targetRectTransform": ".", "shakeCurve": 1},
            "bonuses::LuckyWheelView": {"rotateTransform": "Disc", "sectorsParent": "Disc", "shakeAnimation": ".", "rotationAnimationDuration": 0.25},
            "children": [{"name": "Disc"}]})");
        Step();
    }

    void AddSectors(const std::vector<LuckyWheelProbability>& weights) {
        for (const LuckyWheelProbability& weight : weights) {
            slots.push_back({Spawn<AbstractLuckyWheelSectorView>(
                                 R"({"rect": {}, "wheeltest::BlankSector": {"rotateTransform": "."}})",
                                 wheel->SectorsParent()),
                             weight});
        }
    }

    void Initialize(const std::vector<LuckyWheelProbability>& weights) {
        AddSectors(weights);
        wheel->Initialize(slots);
    }

    std::set<int> Winners() const {
        std::set<int> winners;
        // A hundred draws make it practically impossible to miss a sector that can win. No frame
        // passes between them, so only the draw is tested and not the rotation.
        for (int i = 0; i < 100; ++i) {
            winners.insert(wheel->TurnWheel().value().winSectorIndex);
        }
        return winners;
    }

    engine::Ref<LuckyWheelView> wheel;
    std::vector<LuckyWheelSectorSlot> slots;
};

TEST_F(WheelView, DrawsBelowTheSumAndThenByAdWeightsAmongTheRest) {
    // The first weights 1, 0, 1, 1 sum to 3 and the draw stays below that: 1 gives sector 0 and 2
    // gives sector 2. Once sector 0 is collected, the ad weights 2, 0, 2 sum to 4, so 1 and 2 give
    // sector 1 and 3 gives sector 3.
    Initialize({{1, 50}, {0, 2}, {1, 0}, {1, 2}});
    EXPECT_THAT(Winners(), ElementsAre(0, 2));
    wheel->SetCollected(slots[0]);
    EXPECT_THAT(Winners(), ElementsAre(1, 3));
    wheel->Initialize(slots);
    EXPECT_THAT(Winners(), ElementsAre(0, 2));
}

TEST_F(WheelView, ReportsADrawThatIsImpossible) {
    EXPECT_FALSE(wheel->TurnWheel());
    EXPECT_EQ(TakeErrors("Wheel is not initialized"), 1);
    Initialize({{0, 0}});
    EXPECT_FALSE(wheel->TurnWheel());
    EXPECT_EQ(TakeErrors("rndNumber = 1, cumulativeProbability = 0"), 1);
    wheel->SetCollected(slots[0]);
    EXPECT_FALSE(wheel->TurnWheel());
    EXPECT_EQ(TakeErrors("selectSlots.Count = 0"), 1);
}

TEST_F(WheelView, LongFramesStillStopWithTheWinnerAtTheTop) {
    Initialize({{0}, {0}, {0}, {0}, {0}, {0}, {1}});
    const engine::RoutineHandle rotation = wheel->TurnWheel().value().rotation;
    // A frame of 0.1 seconds does not divide the 0.25 second rotation evenly, so the last one
    // overshoots the end. The first step catches the wheel shaken off its place.
    Step(1, 0.1f);
    EXPECT_NE(wheel->GetRect().AnchoredPosition(), engine::Vec2(5, 7));
    Step(5, 0.1f);

    EXPECT_FALSE(rotation.IsRunning());
    // Seven sectors get 51 whole degrees each, and 6 times 51 is 306. The check after it confirms
    // that sector 6 then stands upright.
    EXPECT_NEAR(wheel->GetCurrentWheelAngle(), 306, 0.01);
    EXPECT_NEAR((slots[6].spawnedSectorView->GetTransform().Rotation() * engine::Vec3(0, 1, 0)).y, 1, 1e-4);
    EXPECT_EQ(wheel->GetRect().AnchoredPosition(), engine::Vec2(5, 7));
}

TEST_F(WheelView, ADebugSpinTakesTheSectorsUnderItAndMakesTheFullTurns) {
    // Initialize is left out on purpose: the debug spin has to collect the sectors from the disc
    // itself.
    AddSectors({{}, {}});
    wheel->Debug_TurnWheel();
    float turned = 0;
    for (int i = 0; i < 20; ++i) {
        const float before = wheel->GetCurrentWheelAngle();
        Step();
        // Repeat wraps the difference into one turn, so passing from 360 back to 0 still counts as
        // forward movement. The total of 720 is two full turns.
        turned += engine::Repeat(wheel->GetCurrentWheelAngle() - before, 360);
    }
    EXPECT_EQ(wheel->GetSectorAngle(1), 180);
    EXPECT_NEAR(turned, 720, 0.1);
}

}  // namespace
