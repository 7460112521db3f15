#pragma once

#include "Engine/Scene/Component.h"

namespace hero {
class CardView;
}

namespace tutorial {

/// Times the showing of a rewarded card.
class CardRewardViewController final : public engine::Component {
public:
    /// Raises `OnComplete` after the delay.
    engine::Routine ShowCard(engine::Ref<hero::CardView> cardView);

    engine::Event<> OnComplete;

private:
    float delayShowCard = 0;  // seconds of game time

    ENGINE_FIELDS(CardRewardViewController, delayShowCard)
};

}  // namespace tutorial
