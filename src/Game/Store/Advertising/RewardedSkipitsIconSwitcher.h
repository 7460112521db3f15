#pragma once

#include "Engine/Scene/Component.h"

namespace common {
class SpriteImageSwitcher;
}

namespace store {

/// Shows a skip ticket in place of an ad button's icon while the player has one.
class RewardedSkipitsIconSwitcher final : public engine::Component {
public:
    void Refresh();

private:
    void WhenEnabled() override;

    engine::Ref<common::SpriteImageSwitcher> imageSwitcher;  // the ad icon first, the ticket second

    ENGINE_FIELDS(RewardedSkipitsIconSwitcher, imageSwitcher)
};

}  // namespace store
