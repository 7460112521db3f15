/*
 * Draws one parameter row, with or without the change at the next level. The longer setup builds
 * on the shorter one, which resets the row to a plain value, and then adds the change and the look
 * that fit the state. Since rows are reused, that reset must come first.
 */
#include "Game/Hero/SpellBook/Details/UpgradablePropertyView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Errors.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"

namespace hero {

ENGINE_REGISTER(UpgradablePropertyView)

void UpgradablePropertyView::Setup(const engine::Sprite& sprite, const std::string& title,
                                   const std::string& value, bool isSmallIcon) {
    titleFiled->SetText(title);
    currentValueFiled->SetText(value);
    imageField->SetSprite(sprite);
    // Clears what an earlier use of the row may have left visible; ShowNextValue turns it on again
    // when there is a change.
    nextValueFiled->Owner().SetActive(false);
    SetSmallIcon(isSmallIcon);
}

void UpgradablePropertyView::Setup(const engine::Sprite& sprite, const std::string& title,
                                   const std::string& currentValue, const std::string& nextValue,
                                   UpgradeStateType upgradeState, bool isSmallIcon) {
    Setup(sprite, title, currentValue, isSmallIcon);
    switch (upgradeState) {
        case UpgradeStateType::Improvement:
            ShowNextValue(nextValue);
            return SetLook(improvementColor, improvementBgImage, improvementHoverImage);
        case UpgradeStateType::Degradation:
            ShowNextValue(nextValue);
            return SetLook(degradationColor, degradationBgImage, degradationHoverImage);
        // Both states leave the next value hidden, but the look is still set, so a reused row
        // loses its earlier green or red.
        case UpgradeStateType::Neutral:
        case UpgradeStateType::OnlyCurrentValue:
            return SetLook(neutralColor, neutralBgImage, neutralHoverImage);
    }
    throw engine::ArgumentOutOfRangeError("upgradeState");
}

void UpgradablePropertyView::ShowNextValue(const std::string& nextValue) {
    // An empty text would leave a coloured row with no visible change, so it is rejected before
    // anything is turned on.
    if (nextValue.empty()) {
        throw engine::ArgumentNullError("nextValue");
    }
    nextValueFiled->SetText(nextValue);
    nextValueFiled->Owner().SetActive(true);
}

void UpgradablePropertyView::SetLook(engine::Color color, const engine::Sprite& background,
                                     const engine::Sprite& hover) {
    nextValueFiled->SetColor(color);
    imageBgField->SetSprite(background);
    imageHoverField->SetSprite(hover);
}

// Switches the content and the row's own object together, so hiding and showing undo each other in
// full.
void UpgradablePropertyView::SetShown(bool isShown) {
    contentParent->SetActive(isShown);
    Owner().SetActive(isShown);
}

}  // namespace hero
