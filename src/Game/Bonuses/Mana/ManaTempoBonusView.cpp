/*
 * Shows the time of a turn as a text and a slider, with one mark for each tempo bonus along it.
 * `Initialize` only stores the list, and `FirstUpdate` builds the marks from it. `SetProgress`
 * passes on the values it is given without clamping them.
 */
#include "Game/Bonuses/Mana/ManaTempoBonusView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Format.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/Text.h"

namespace bonuses {

ENGINE_REGISTER(ManaTempoBonusView)

void ManaTempoBonusView::Initialize(std::vector<TempoBonus> tempoBonuses, float timerSizeSeconds) {
    _tempoBonuses = std::move(tempoBonuses);
    _timerSizeSeconds = timerSizeSeconds;
}

void ManaTempoBonusView::SetProgress(float time, float manaFill) {
    timerText->SetText(engine::ToText(std::chrono::duration<float>(time), "mm\\:ss"));
    slider->SetValue(manaFill);
}

void ManaTempoBonusView::FirstUpdate() {
    // A slider 200 wide for 20 s gives 10 per second, so the mark for 5 s lands at 50. With a size
    // of 0, every mark lands at 0.
    const float widthOfSecond = _timerSizeSeconds > 0 ? slider->GetRect().Size().x / _timerSizeSeconds : 0;
    for (const TempoBonus& tempo : _tempoBonuses) {
        const auto time = static_cast<float>(tempo.timeSeconds);
        const bool isEnd = std::abs(time - _timerSizeSeconds) < 0.1f;
        const engine::Ref<engine::SceneObject> mark =
            (isEnd ? endStageImage : stageImage).Instantiate(slider->Owner());
        mark->GetRect().SetAnchoredPosition({widthOfSecond * time, mark->GetRect().AnchoredPosition().y});
        mark->GetInChildren<ui::Text>()->SetText(std::to_string(tempo.bonus));
    }
}

}  // namespace bonuses
