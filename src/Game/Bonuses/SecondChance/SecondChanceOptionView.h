#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Bonuses/Kinds/Bonus.h"
#include "Game/Bonuses/Window/BonusTypePrefabPair.h"

namespace common {
class AbstractSwitcher;
}

namespace bonuses {

/// One of the two bundles of the second-chance window: a card for each of its bonuses.
class SecondChanceOptionView final : public engine::Component {
public:
    /// Replaces the cards, and leaves the bundle unselected.
    void Initialize(BonusList bonuses, std::string optionName);
    void Select(bool enable);
    void OnTap() { OnSelect.Raise(this); }

    const std::string& OptionName() const { return _optionName; }
    bool IsSelected() const { return _isSelected; }
    const BonusList& Bonuses() const { return _bonuses; }

    engine::Event<engine::Ref<SecondChanceOptionView>> OnSelect;

private:
    engine::Ref<engine::SceneObject> bonusContent;
    engine::Ref<engine::SceneObject> selectedViewParent;
    std::vector<engine::Ref<common::AbstractSwitcher>> selectedSwitchers;  // second while selected
    engine::Template<BonusButtonView> defaultBonusArtViewPrefab;
    std::vector<BonusTypePrefabPair> bonusTypePrefabPairs;
    std::string _optionName;
    bool _isSelected = false;
    BonusList _bonuses;

    ENGINE_FIELDS(SecondChanceOptionView, bonusContent, selectedViewParent, selectedSwitchers,
                  defaultBonusArtViewPrefab, bonusTypePrefabPairs)
};

}  // namespace bonuses
