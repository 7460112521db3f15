/*
 * Fills one bundle of the second-chance window with cards and switches its selected look. A tap
 * only raises `OnSelect`: the view never selects itself, so the listener has to call `Select`.
 */
#include "Game/Bonuses/SecondChance/SecondChanceOptionView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Game/Bonuses/Window/BonusButtonView.h"
#include "Game/Common/Switchers/AbstractSwitcher.h"

namespace bonuses {

ENGINE_REGISTER(SecondChanceOptionView, &SecondChanceOptionView::OnTap)

void SecondChanceOptionView::Initialize(BonusList bonuses, std::string optionName) {
    bonusContent->DestroyChildren();
    _bonuses = std::move(bonuses);
    _optionName = std::move(optionName);
    Select(false);
    for (const BonusPtr& bonus : _bonuses) {
        const BonusType type = engine::Require(bonus, "bonus").BonusType;
        const auto card = FindCardTemplate(bonusTypePrefabPairs, type, defaultBonusArtViewPrefab);
        // No unlocks and an undefined anchor: the card then leaves its scenario anchor unset.
        card.Instantiate(bonusContent)->Initialize(bonus, {}, tutorial::UIAnchorType::Undefined);
    }
}

void SecondChanceOptionView::Select(bool enable) {
    _isSelected = enable;
    selectedViewParent->SetActive(enable);
    // The flag is inverted because the switchers show their second state while selected.
    common::SwitchAll(selectedSwitchers, !enable);
}

}  // namespace bonuses
