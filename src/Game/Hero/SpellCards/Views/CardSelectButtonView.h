#pragma once

#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Component.h"

namespace ui {
class Button;
class Image;
}  // namespace ui

namespace hero {

/// The button that picks a card for the deck.
class CardSelectButtonView final : public engine::Component {
public:
    void SetInteractable(bool isInteractable);

private:
    engine::Sprite activeButtonSprite;
    engine::Sprite disabledButtonSprite;
    engine::Ref<ui::Image> buttonImage;
    engine::Ref<ui::Button> button;

    ENGINE_FIELDS(CardSelectButtonView, activeButtonSprite, disabledButtonSprite, buttonImage, button)
};

}  // namespace hero
