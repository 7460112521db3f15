#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Common/Switchers/AbstractSwitcher.h"
#include "Game/Hero/SpellEvolution/EvolutionIconCollectionConfig.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace hero {

/// One evolution in a card's list, and whether the card has reached it.
class EvolutionItemView final : public engine::Component {
public:
    void Setup(int level, const std::string& title, const std::string& description,
               boot::EvolutionType evolutionType, const std::string& evolutionTypeText, bool isUnlocked);
    /// Empty for a kind without an icon.
    engine::Sprite GetEvolutionIcon(boot::EvolutionType evolutionType) const;
    void SetState(bool isUnlocked);

private:
    engine::Ref<ui::Text> titleField;
    engine::Ref<ui::Text> descriptionField;
    engine::Ref<ui::Text> levelField;
    engine::Ref<ui::Text> evolutionTypeField;
    engine::Ref<ui::Image> evolutionTypeImage;
    engine::Ref<EvolutionIconCollectionConfig> iconCollection;
    std::vector<engine::Ref<common::AbstractSwitcher>>
        colorSwitchers;  // in both lists, the second look is the reached one
    std::vector<engine::Ref<common::AbstractSwitcher>> spriteImageSwitchers;

    ENGINE_FIELDS(EvolutionItemView, titleField, descriptionField, levelField, evolutionTypeField,
                  evolutionTypeImage, iconCollection, colorSwitchers, spriteImageSwitchers)
};

}  // namespace hero
