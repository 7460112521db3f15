/*
 * Declares a reusable table row that shows a title, an icon, a current value and possibly a
 * change. The state passed to the longer Setup picks one of three looks, each made of a text
 * colour, a background and a hover image. Setting up a row does not make it visible; Show and Hide
 * do that separately.
 */
#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Component.h"
#include "Game/Common/Switchers/AbstractSwitcher.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace hero {

/// What the next level does to a parameter.
enum class UpgradeStateType { Improvement = 0, Degradation = 1, Neutral = 2, OnlyCurrentValue = 3 };

/// One parameter of a spell, and the change that the next level brings.
class UpgradablePropertyView final : public engine::Component {
public:
    // For rows without a change. It hides the next value but leaves the background, hover image
    // and colour as they were.
    void Setup(const engine::Sprite& sprite, const std::string& title, const std::string& value,
               bool isSmallIcon);
    /// An improvement or a degradation must have a `nextValue`.
    void Setup(const engine::Sprite& sprite, const std::string& title, const std::string& currentValue,
               const std::string& nextValue, UpgradeStateType upgradeState, bool isSmallIcon);
    // Can be called alone, but both Setup overloads apply their own isSmallIcon and so override an
    // earlier choice.
    void SetSmallIcon(bool isSmallIcon) { common::SwitchAll(smallIconSwitchers, isSmallIcon); }
    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }

private:
    void ShowNextValue(const std::string& nextValue);
    void SetLook(engine::Color color, const engine::Sprite& background, const engine::Sprite& hover);
    void SetShown(bool isShown);

    engine::Ref<engine::SceneObject> contentParent;
    engine::Ref<ui::Text> titleFiled;
    engine::Ref<ui::Text> currentValueFiled;
    engine::Ref<ui::Text> nextValueFiled;
    engine::Ref<ui::Image> imageField;
    engine::Ref<ui::Image> imageBgField;
    engine::Ref<ui::Image> imageHoverField;
    std::vector<engine::Ref<common::AbstractSwitcher>> smallIconSwitchers;  // first: small
    engine::Sprite improvementBgImage;
    engine::Sprite degradationBgImage;
    engine::Sprite neutralBgImage;
    engine::Sprite improvementHoverImage;
    engine::Sprite degradationHoverImage;
    engine::Sprite neutralHoverImage;
    // The three colours tint just the next-value text: green, red and white, fully opaque. They
    // are defaults that the registered fields can replace.
    engine::Color improvementColor{0, 1, 0, 1};
    engine::Color degradationColor{1, 0, 0, 1};
    engine::Color neutralColor{1, 1, 1, 1};

    ENGINE_FIELDS(UpgradablePropertyView, contentParent, titleFiled, currentValueFiled, nextValueFiled,
                  imageField, imageBgField, imageHoverField, smallIconSwitchers, improvementBgImage,
                  degradationBgImage, neutralBgImage, improvementHoverImage, degradationHoverImage,
                  neutralHoverImage, improvementColor, degradationColor, neutralColor)
};

}  // namespace hero
