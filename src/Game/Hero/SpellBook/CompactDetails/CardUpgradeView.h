#pragma once

#include <optional>

#include "Game/Hero/SpellBook/Details/CardParamsView.h"

namespace hero {

class SpellCard;

/// The side of the compact details window with the spell's element and parameters.
class CardUpgradeView final : public CardParamsView {
public:
    void Setup(const SpellCard& spellCard);
    /// Also switches the button that leads to the other side.
    void SetShown(bool isShown);

    /// Fills a row for a plain whole number, by the same rule as for a spell's parameter.
    static void SetSpellProperty(UpgradablePropertyView& view, const engine::Sprite& sprite,
                                 const std::string& title, int currentValue, std::optional<int> nextValue,
                                 bool growIsGood);

private:
    void ReportMissingParam(const std::string& message) const override;

    engine::Ref<engine::SceneObject> goToDescriptionButton;

    ENGINE_FIELDS(CardUpgradeView, goToDescriptionButton)
};

}  // namespace hero
