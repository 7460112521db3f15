/*
 * A routine that waits out a configured delay and then raises the completion event for whoever has
 * subscribed.
 */
#include "Game/Tutorial/Scenario/Actions/CardRewardViewController.h"

#include "Engine/Assets/Register.h"

namespace tutorial {

ENGINE_REGISTER(CardRewardViewController)

engine::Routine CardRewardViewController::ShowCard(engine::Ref<hero::CardView>) {
    co_await engine::Seconds(delayShowCard);
    OnComplete.Raise();
}

}  // namespace tutorial
