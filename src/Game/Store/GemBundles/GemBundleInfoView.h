#pragma once

#include <string>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"
#include "Game/Boot/GameData/Enums/RewardEnums.h"

namespace rewards {
class ColorRareSwitcher;
}

namespace ui {
class Container;
class Text;
}  // namespace ui

namespace store {

struct GemBundleOfferModel;

/// One line of a gem bundle's chances, in the colour of its rarity.
class ChanceListItemView final : public engine::Component {
public:
    void Initialize(const std::string& itemName, float chance, boot::RareType rareType);

private:
    engine::Ref<ui::Text> titleTextField;
    engine::Ref<ui::Text> chanceTextField;
    engine::Ref<rewards::ColorRareSwitcher> titleColor;
    engine::Ref<rewards::ColorRareSwitcher> chanceColor;

    ENGINE_FIELDS(ChanceListItemView, titleTextField, chanceTextField, titleColor, chanceColor)
};

/// The window that lists a gem bundle's chance of each rarity.
class GemBundleInfoView final : public engine::Component {
public:
    void ShowInfo(const GemBundleOfferModel& model);
    void CloseView();

private:
    engine::Ref<ui::Container> uiContainer;
    engine::Template<ChanceListItemView> listItemPrefab;
    engine::Ref<engine::SceneObject> container;

    ENGINE_FIELDS(GemBundleInfoView, uiContainer, listItemPrefab, container)
};

}  // namespace store
