#pragma once

#include "Engine/Ui/Image.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/Text.h"

namespace quests {

/// A bar that reads "3/5" and turns green when it is full.
class TaskProgressBarView final : public engine::Component {
public:
    void SetProgress(int currentProgress, int targetProgress);

private:
    engine::Sprite blueFillSprite;
    engine::Sprite greenFillSprite;
    engine::Ref<ui::Image> fillImage;
    engine::Ref<ui::Slider> slider;
    engine::Ref<ui::Text> progressText;
    int _currentProgress = 0;  // held within the target
    int _targetProgress = 0;

    ENGINE_FIELDS(TaskProgressBarView, blueFillSprite, greenFillSprite, fillImage, slider, progressText)
};

}  // namespace quests
