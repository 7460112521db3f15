/*
 * Declares the button whose press goes out through an event channel, so it holds no link to
 * whatever ends the match.
 */
#pragma once

#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Component.h"

namespace ui {
class Button;
class Image;
}  // namespace ui

namespace flow {

class GiveUpRequestEventChannel;

/// Asks for the end of the match.
class CoreGiveUpButton final : public engine::Component {
public:
    void GiveUp();
    void SetDisabled() { SetAvailable(false); }
    void SetEnabled() { SetAvailable(true); }

private:
    // Both public setters go through here, which keeps the interactable flag and the background
    // from drifting apart.
    void SetAvailable(bool isAvailable);

    engine::Ref<GiveUpRequestEventChannel> giveUpRequestEventChannel;
    engine::Ref<ui::Button> button;
    engine::Ref<ui::Image> bgImage;
    engine::Sprite disabledSprite;
    engine::Sprite defaultSprite;

    ENGINE_FIELDS(CoreGiveUpButton, giveUpRequestEventChannel, button, bgImage, disabledSprite, defaultSprite)
};

}  // namespace flow
