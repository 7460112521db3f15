#include "Game/Quests/View/Components/TaskProgressBarView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Format.h"

namespace quests {

ENGINE_REGISTER(TaskProgressBarView)

void TaskProgressBarView::SetProgress(int currentProgress, int targetProgress) {
    const int shown = std::min(currentProgress, targetProgress);
    progressText->SetText(engine::Format("{0}/{1}", shown, targetProgress));
    slider->SetValue(shown <= 0 ? 0 : static_cast<float>(shown) / static_cast<float>(targetProgress));
    fillImage->SetSprite(shown < targetProgress ? blueFillSprite : greenFillSprite);
}

}  // namespace quests
