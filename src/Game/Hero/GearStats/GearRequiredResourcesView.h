#pragma once

#include <string>

#include "Engine/Core/Color.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace hero {

struct GearProgression;

/// One part of a price, read as balance/price, with the balance in red while it is short.
class GearRequiredItemView final : public engine::Component {
public:
    void Setup(engine::Sprite icon, int requiredPrice, int balance);

private:
    engine::Ref<ui::Image> iconField;
    engine::Ref<ui::Text> priceField;
    std::string priceTemplate = "<color={0}>{1}</color>/<color={3}>{2}</color>";
    engine::Color baseColor;
    engine::Color redColor;

    ENGINE_FIELDS(GearRequiredItemView, iconField, priceField, priceTemplate, baseColor, redColor)
};

/// The price of a piece's next level, or the notice that there is none.
class GearRequiredResourcesView final : public engine::Component {
public:
    void Refresh(const GearProgression& nextProgression);
    void SetMaxLevelState(bool isMaxLevel);

private:
    engine::Ref<engine::SceneObject> content;
    engine::Template<GearRequiredItemView> itemTemplate;
    engine::Ref<engine::SceneObject> maxLevelView;

    ENGINE_FIELDS(GearRequiredResourcesView, content, itemTemplate, maxLevelView)
};

}  // namespace hero
