#pragma once

#include <string>
#include <vector>

#include "Engine/Scene/Component.h"

namespace rewards {
class ProgressService;
class RewardService;
}  // namespace rewards
namespace ui {
class Container;
class Slider;
class Text;
}  // namespace ui

namespace flow {

/// Shows the player's level, the experience inside it, and how many level rewards wait.
class LevelInfoViewController final : public engine::Component {
public:
    void Refresh();

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void FirstUpdate() override { Refresh(); }

    engine::Ref<ui::Container> mainView;
    engine::Ref<ui::Text> levelNum;
    engine::Ref<ui::Slider> slider;
    engine::Ref<ui::Text> sliderText;
    std::string sliderTextFormat = "{0}/{1}";
    engine::Ref<ui::Text> rewardsCounter;
    std::vector<engine::Ref<engine::SceneObject>> rewardAvailableViews;
    std::vector<engine::Ref<engine::SceneObject>> rewardNotAvailableViews;
    engine::Ref<rewards::ProgressService> progressService;
    engine::Ref<rewards::RewardService> rewardService;  // the counter stays in sight beside the ladder

    ENGINE_FIELDS(LevelInfoViewController, mainView, levelNum, slider, sliderText, sliderTextFormat,
                  rewardsCounter, rewardAvailableViews, rewardNotAvailableViews, progressService,
                  rewardService)
};

}  // namespace flow
