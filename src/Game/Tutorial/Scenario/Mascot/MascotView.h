#pragma once

#include <string>
#include <vector>

#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Component.h"

namespace ui {
class Animation;
class Button;
class Container;
class Image;
class Text;
class Transition;
}  // namespace ui

namespace tutorial {

class MascotActionConfig;

/// The speaker's picture and name.
class MascotImageView final : public engine::Component {
public:
    void ShowImage(const engine::Sprite& sprite, const std::string& titleText);
    void HideImage();

private:
    engine::Ref<ui::Container> container;
    engine::Ref<ui::Image> image;
    engine::Ref<ui::Text> title;

    ENGINE_FIELDS(MascotImageView, container, image, title)
};

/// The mascot's dialogue panel: one message after another, each confirmed with a tap.
class MascotView final : public engine::Component {
public:
    /// Opens at the end of the frame; ignored while a dialogue is open. With `needForceTimer`, each message
    /// can be confirmed only after a delay.
    void Show(const MascotActionConfig& mascotData, bool needForceTimer);
    void Hide();
    void ShowNextMessage();

    bool IsVisible() const { return _isVisible; }

    /// The first message is on screen.
    engine::Event<> OnShow;
    /// The panel has closed, and can be shown again at once.
    engine::Event<> OnComplete;

private:
    engine::Routine Open(engine::Ref<const MascotActionConfig> mascotData);
    engine::Routine NextMessage();
    engine::Routine RunTimer(float delay);
    void SetButtonUsable(bool usable);

    engine::Ref<ui::Text> textFiled;
    engine::Ref<ui::Container> uiContainer;
    float firstMessageSkipDelay = 2;  // seconds of game time
    float nextMessageSkipDelay = 1;
    engine::Ref<ui::Button> nextButton;
    engine::Ref<ui::Image> nextButtonImage;
    engine::Ref<ui::Animation> nextButtonAnimator;
    engine::Ref<ui::Image> timerImage;
    engine::Ref<MascotImageView> mascotImageView;
    std::vector<engine::Ref<ui::Transition>> nextMessagesAnimators;
    std::vector<std::string> _messages;
    size_t _currentMessageIndex = 0;
    bool _needTimer = false;
    bool _isVisible = false;

    ENGINE_FIELDS(MascotView, textFiled, uiContainer, firstMessageSkipDelay, nextMessageSkipDelay, nextButton,
                  nextButtonImage, nextButtonAnimator, timerImage, mascotImageView, nextMessagesAnimators)
};

}  // namespace tutorial
