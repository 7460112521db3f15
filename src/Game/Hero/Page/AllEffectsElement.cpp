/*
 * Fills one effect line with its symbol, name and value, and switches its look to good or bad
 * news.
 */
#include "Game/Hero/Page/AllEffectsElement.h"

#include "Engine/Assets/Register.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/Switchers/AbstractSwitcher.h"

namespace hero {

ENGINE_REGISTER(AllEffectsElement)

void AllEffectsElement::Setup(engine::Sprite sprite, std::string titleText, std::string valueText,
                              ElementColor color) {
    icon->SetSprite(std::move(sprite));
    title->SetText(std::move(titleText));
    value->SetText(std::move(valueText));
    // The switchers know two states, true for green and false for red. Another value leaves them
    // as they were.
    if (color == ElementColor::Green || color == ElementColor::Red) {
        common::SwitchAll(greenRedValueSwitchers, color == ElementColor::Green);
    }
}

}  // namespace hero
