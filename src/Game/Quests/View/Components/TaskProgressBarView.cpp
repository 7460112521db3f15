/*
 * Caps the progress at the target first, then derives the text, the slider and the fill colour
 * from that one value, so that they agree.
 */
#include "Game/Quests/View/Components/TaskProgressBarView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Format.h"

namespace quests {

ENGINE_REGISTER(TaskProgressBarView)

void TaskProgressBarView::SetProgress(int currentProgress, int targetProgress) {
    // A progress of 7 against a target of 5 becomes 5, which reads "5/5" with a green fill.
    _currentProgress = std::min(currentProgress, targetProgress);
    _targetProgress = targetProgress;
    // Below, a progress of 0 skips the division, so 0 of 0 gives an empty slider and not 0/0.
    progressText->SetText(engine::Format("{0}/{1}", _currentProgress, _targetProgress));
    // The slider keeps a share outside its range at its nearer end.
    slider->SetValue(_currentProgress == 0
                         ? 0
                         : static_cast<float>(_currentProgress) / static_cast<float>(_targetProgress));
    fillImage->SetSprite(_currentProgress < _targetProgress ? blueFillSprite : greenFillSprite);
}

}  // namespace quests
