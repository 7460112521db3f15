/*
 * Runs navigation agents through simulated frames and checks where they end up. The fixture spawns
 * one field, and the tests add agents and round obstacles, then step time and read positions back
 * from the transforms. An agent of radius 0.3 has to keep its centre 1.8 from that of an obstacle
 * of radius 1.5, which is where many of the expected numbers come from. Agents also keep apart
 * from one another, about 0.6 between centres once they have settled.
 */
#include "Engine/Core/Time.h"
#include "Engine/Navigation/GroundFeature.h"
#include "Engine/Navigation/NavigationAgent.h"
#include "Support/EngineTest.h"

using namespace engine;

namespace {

MATCHER_P3(IsAt, x, y, z, "") {
    return glm::distance(arg, Vec3(x, y, z)) < 0.02f;
}

class NavigationAgentTest : public support::EngineTest {
protected:
    void SetUp() override {
        // Centred on z 10, the field spans x -4 to 4 and z 0 to 20.
        Spawn(R"({"position": [0, 0, 10], "engine::NavigationField": {"size": [8, 20]}})");
    }

    Ref<NavigationAgent> AgentAt(Vec3 position) {
        const auto agent =
            Spawn<NavigationAgent>(R"({"engine::NavigationAgent": {"speed": 2, "radius": 0.3}})");
        agent->GetTransform().SetPosition(position);
        return agent;
    }

    Ref<NavigationObstacle> ObstacleAt(Vec3 position) {
        const auto obstacle = Spawn<NavigationObstacle>(R"({"engine::NavigationObstacle": {"radius": 1.5}})");
        obstacle->GetTransform().SetPosition(position);
        return obstacle;
    }

    static Vec3 PlaceOf(const Ref<NavigationAgent>& agent) { return agent->GetTransform().Position(); }
};

TEST_F(NavigationAgentTest, WalksOnTheGroundAtItsSpeedUnlessStoppedOrPaused) {
    const Ref<NavigationAgent> agent = AgentAt({1, 3, 10});
    // The goal lies off the field, so the walk ends at its edge, (1, 0, 0). Sixty steps make one
    // second, hence two units of way at speed 2.
    agent->SetDestination({1, 1, -5});
    Step(60);
    EXPECT_THAT(PlaceOf(agent), IsAt(1, 0, 8));
    EXPECT_THAT(agent->Velocity(), IsAt(0, 0, -2));

    Time::SetScale(0);
    Step(30);
    Time::SetScale(1);
    agent->SetStopped(true);
    Step(30);
    EXPECT_THAT(PlaceOf(agent), IsAt(1, 0, 8));
    EXPECT_EQ(agent->Velocity(), Vec3(0));

    agent->SetStopped(false);
    // The destination survives the stop and the shift by hand: about 4.5 units remain, which take
    // under three seconds.
    agent->GetTransform().SetPosition({-3, 0, 2});
    Wait(3);
    EXPECT_THAT(PlaceOf(agent), IsAt(1, 0, 0));
}

TEST_F(NavigationAgentTest, WarpsAndMovesStayWalkableAndNeedAnEnabledAgent) {
    ObstacleAt({0, 0, 10});
    const Ref<NavigationAgent> agent = AgentAt({0, 0, 5});
    agent->SetStopped(true);
    agent->SetDestination({0, 0, 0});

    // The height is ignored, and the move halts at the obstacle's near side, 10 - 1.8 = 8.2,
    // instead of jumping to the free ground behind it.
    agent->Move({0, 2, 12});
    EXPECT_THAT(PlaceOf(agent), IsAt(0, 0, 8.2f));
    agent->Move({9, 0, -1});
    EXPECT_THAT(PlaceOf(agent), IsAt(4, 0, 7.2f));
    // A warp, unlike a move, may cross the obstacle: z 11 lies under it, so the agent lands on the
    // nearest free point, 10 + 1.8.
    EXPECT_TRUE(agent->Warp({0, 1, 11}));
    EXPECT_THAT(PlaceOf(agent), IsAt(0, 0, 11.8f));

    agent->SetEnabled(false);
    agent->GetTransform().SetPosition({9, 2, 0});
    agent->Move({1, 0, 0});
    EXPECT_FALSE(agent->Warp({0, 0, 3}));
    Step();
    EXPECT_THAT(PlaceOf(agent), IsAt(9, 2, 0));
    EXPECT_FALSE(agent->Destination());
}

TEST_F(NavigationAgentTest, ACrowdGetsRoundANewObstacleAndOutFromUnderIt) {
    std::vector<Ref<NavigationAgent>> crowd;
    for (float z = 12; z < 19; ++z) {
        for (float x = -3; x <= 3; ++x) {
            crowd.push_back(AgentAt({x, 0, z}));
            crowd.back()->SetDestination({x, 0, 0});
        }
    }
    // Stands where the obstacle will appear. Being stopped must not keep it from being pushed out.
    const Ref<NavigationAgent> stunned = AgentAt({0.5f, 0, 10});
    stunned->SetStopped(true);
    Wait(0.5);

    const Vec3 center(0, 0, 10);
    ObstacleAt(center);
    Wait(0.4);

    EXPECT_GT(glm::distance(PlaceOf(stunned), center), 1.79f);
    float nearestToObstacle = 99;
    float nearestToAnother = 99;
    EXPECT_TRUE(StepUntil([&] {
        for (const Ref<NavigationAgent>& agent : crowd) {
            nearestToObstacle = std::min(nearestToObstacle, glm::distance(PlaceOf(agent), center));
            for (const Ref<NavigationAgent>& other : crowd) {
                // Looks only at the strip just past the obstacle, z 6 to 8, where the crowd closes
                // up again. The bound of 0.3 below lets agents squeeze to half their settled
                // spacing there.
                if (other != agent && std::abs(PlaceOf(agent).z - 7) < 1) {
                    nearestToAnother =
                        std::min(nearestToAnother, glm::distance(PlaceOf(agent), PlaceOf(other)));
                }
            }
        }
        return std::ranges::all_of(crowd, [](const auto& agent) { return PlaceOf(agent).z < 6; });
    }));
    EXPECT_GT(nearestToObstacle, 1.79f);
    EXPECT_GT(nearestToAnother, 0.3f);
}

TEST_F(NavigationAgentTest, WaitsAtAWallAndGoesOnWhenItOpens) {
    const Ref<NavigationObstacle> middle = ObstacleAt({0, 0, 10});
    ObstacleAt({-3, 0, 10});
    ObstacleAt({3, 0, 10});
    const Ref<NavigationAgent> agent = AgentAt({0, 0, 14});
    agent->SetDestination({0, 0, 6});
    Wait(4);
    // Widened to 1.8, the three discs overlap and close the field. The middle one meets its
    // neighbours at x 1.5 and -1.5, where z is 10 + sqrt(1.8² - 1.5²), about 11: the closest the
    // agent can get.
    EXPECT_NEAR(PlaceOf(agent).z, 11, 0.05f);

    middle->GetTransform().SetPosition({0, 0, 18});
    Wait(4);
    EXPECT_THAT(PlaceOf(agent), IsAt(0, 0, 6));
}

TEST_F(NavigationAgentTest, AWalkerGoesRoundOneWhoStandsDeadAhead) {
    const Ref<NavigationAgent> standing = AgentAt({0, 0, 8});
    const Ref<NavigationAgent> walker = AgentAt({0, 0, 10});
    walker->SetDestination({0, 0, 6});

    EXPECT_TRUE(StepUntil([&] { return PlaceOf(walker).z < 8; }, 3));

    EXPECT_GT(std::abs(PlaceOf(walker).x), 0.4f);
    EXPECT_THAT(PlaceOf(standing), IsAt(0, 0, 8));
}

TEST_F(NavigationAgentTest, AgentsOnOneSpotEaseApartWhileOthersLeave) {
    const std::array agents{AgentAt({0, 0, 8}), AgentAt({0, 0, 8}), AgentAt({0, 0, 8}), AgentAt({0, 0, 8})};
    Step();
    // One step must not throw them the full 0.6 apart. They part gradually, and two neighbours
    // vanish meanwhile, one destroyed and one switched off.
    EXPECT_LT(glm::distance(PlaceOf(agents[2]), PlaceOf(agents[3])), 0.2f);

    agents[0]->Owner().Destroy();
    agents[1]->Owner().SetActive(false);
    Wait(1);

    EXPECT_NEAR(glm::distance(PlaceOf(agents[2]), PlaceOf(agents[3])), 0.6f, 0.02f);
}

}  // namespace
