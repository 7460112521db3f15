/*
 * Declares the button that the ad series shows and the smaller view inside it for the icon and the
 * word. The outer view receives a state and passes a plain active flag to the inner one, which
 * knows nothing of the four states.
 */
#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Component.h"

namespace common {
class AbstractSwitcher;
}

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace store {

// SetState checks its argument against the first and last values here, so the numbers must stay
// contiguous.
enum class AdButtonState { Free = 0, Timer = 1, WatchAd = 2, WatchAdDisabled = 3 };

/// The icon and the word of a button that shows an ad, bright or greyed.
class WatchAdButtonStateView final : public engine::Component {
public:
    void SetActive(bool active);

private:
    engine::Ref<ui::Image> adIconFiled;
    engine::Ref<ui::Text> watchTextField;
    engine::Sprite adIconActive;
    engine::Sprite adIconDisabled;
    // Used for the greyed word; the bright word is always white and has no field.
    engine::Color disabledTextColor;

    ENGINE_FIELDS(WatchAdButtonStateView, adIconFiled, watchTextField, adIconActive, adIconDisabled,
                  disabledTextColor)
};

/// The looks of the ad series' button.
class AdButtonView final : public engine::Component {
public:
    void SetState(AdButtonState state);
    // Changes the text alone. The timer block becomes visible through SetState with Timer.
    void SetTimerText(const std::string& text);

private:
    engine::Ref<ui::Text> timerField;
    engine::Ref<ui::Image> buttonImageField;
    engine::Sprite buttonActive;
    engine::Sprite buttonDisabled;
    engine::Ref<engine::SceneObject> timerBlock;
    engine::Ref<engine::SceneObject> watchAdBlock;
    engine::Ref<engine::SceneObject> freeBlock;
    // Updated just in the two ad states, since its block is hidden in the others.
    engine::Ref<WatchAdButtonStateView> watchAdButtonStateView;
    std::vector<engine::Ref<common::AbstractSwitcher>> interactableSwitchers;

    ENGINE_FIELDS(AdButtonView, timerField, buttonImageField, buttonActive, buttonDisabled, timerBlock,
                  watchAdBlock, freeBlock, watchAdButtonStateView, interactableSwitchers)
};

}  // namespace store
