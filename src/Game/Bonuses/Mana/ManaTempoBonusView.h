#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"
#include "Game/Bonuses/Mana/ManaConfigs.h"

namespace ui {
class Slider;
class Text;
}  // namespace ui

namespace bonuses {

/// The clock of a turn, as a bar with a mark for each tempo bonus.
class ManaTempoBonusView final : public engine::Component {
public:
    /// The marks are placed at the first update, so call this before it.
    void Initialize(std::vector<TempoBonus> tempoBonuses, float timerSizeSeconds);
    void SetProgress(float time, float manaFill);

private:
    void FirstUpdate() override;

    engine::Ref<ui::Text> timerText;
    engine::Ref<ui::Slider> slider;
    engine::Template<> stageImage;  // anchored to the left, with a text in it
    engine::Template<> endStageImage;
    std::vector<TempoBonus> _tempoBonuses;
    float _timerSizeSeconds = 0;

    ENGINE_FIELDS(ManaTempoBonusView, timerText, slider, stageImage, endStageImage)
};

}  // namespace bonuses
