#pragma once

#include "Game/Hero/SpellBook/Details/CardParamsView.h"

namespace hero {

class SpellCard;

/// The side of the compact details window with the spell's element and parameters.
class CardUpgradeView final : public CardParamsView {
public:
    void Setup(const SpellCard& spellCard);
    /// Also switches the button that leads to the other side.
    void SetShown(bool isShown);

private:
    void ReportMissingParam(const std::string& message) const override;

    engine::Ref<engine::SceneObject> goToDescriptionButton;

    ENGINE_FIELDS(CardUpgradeView, goToDescriptionButton)
};

}  // namespace hero
