/*
 * Checks the ways a match can end: castle destroyed, player giving up, time running out. The
 * fixture subscribes to the conditions object and collects the reasons it reports, so a test can
 * check both which reasons came and how often.
 */
#include "Game/Battlefield/Conditions/GameEndConditions.h"
#include "Game/Battlefield/Conditions/GameOverConditions.h"
#include "Game/Battlefield/GameUnits/Health.h"
#include "Game/Flow/Initializations/GiveUpRequestEventChannel.h"
#include "Support/EngineTest.h"

using namespace battlefield;
using testing::ElementsAre;

namespace {

class GameOver : public support::EngineTest {
protected:
    GameOver() {
        conditions->GameOverConditionCompleted.Subscribe(
            &listener, [this](GameOverReason reason) { reasons.push_back(reason); });
    }

    engine::Object listener;
    std::shared_ptr<GameOverConditions> conditions = std::make_shared<GameOverConditions>();
    std::vector<GameOverReason> reasons;
};

// Health 1 is not yet a defeat. The sequence 0, 5, 0 reaches zero twice but may be reported once.
TEST_F(GameOver, TheCastleFallsOnce) {
    const auto castle = engine::SceneObject::Create("Castle")->Add<Health>();
    castle->Initialize(10);
    conditions->AddCastleDestroyedCondition(castle);
    castle->SetHealth(1);
    EXPECT_THAT(reasons, testing::IsEmpty());
    for (const int health : {0, 5, 0}) {
        castle->SetHealth(health);
    }
    EXPECT_THAT(reasons, ElementsAre(GameOverReason::CastleDestroyed));
}

TEST_F(GameOver, EveryGiveUpIsHeardUntilTheMatchIsGone) {
    const auto channel = std::make_shared<flow::GiveUpRequestEventChannel>();
    conditions->AddGiveUpCondition(channel);
    channel->RequestGiveUp();
    channel->RequestGiveUp();
    // Drops the fixture's conditions while the channel lives on. The next request must go unheard
    // and leave no listener behind.
    conditions.reset();
    channel->RequestGiveUp();
    EXPECT_THAT(reasons, ElementsAre(GameOverReason::GiveUp, GameOverReason::GiveUp));
    EXPECT_EQ(channel->GiveUpRequested.ListenerCount(), 0u);
}

TEST_F(GameOver, ATimerCountsGameTimeDown) {
    EXPECT_EQ(TimerEndGameEndCondition(65).ToString(), "01:05");
    const auto timer = std::make_shared<TimerEndGameEndCondition>(0.49f);
    int frames = 0;
    // The cap of 100 ends the loop if the timer never completes. At 1/60 s a frame, 29 frames make
    // 0.483 s and 30 make 0.5 s, so 0.49 s completes on the 30th.
    for (; !timer->IsCompleted() && frames < 100; ++frames) {
        Step();
        timer->Validate();
    }
    EXPECT_EQ(frames, 30);
}

}  // namespace
