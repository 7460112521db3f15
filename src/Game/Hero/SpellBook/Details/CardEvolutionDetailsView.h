/*
 * Declares the window that shows one spell at a time and can be moved to a neighbouring card. Both
 * arrows go through the same step, which takes a direction of -1 or 1, so the two ways of moving
 * cannot drift apart. The window is also an IView, which lets a popup close it without knowing its
 * concrete type. The child views and the upgrade controller are held by reference and are just
 * forward-declared here, so code that uses their members must include their headers.
 */
#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Boot/GameData/Enums/SpellEnums.h"
#include "Game/Hero/SpellBook/Details/IView.h"

namespace casting {
class SpellCollectionConfig;
}  // namespace casting

namespace ui {
class Container;
}  // namespace ui

namespace hero {

class CardDetailsResourcesBalanceUI;
class CardDetailsTitleView;
class CardEvolutionView;
class CardParamsView;
class CardUpgradeButtonView;
class CardUpgradeController;
class CardView;

/// The card details window: a spell's parameters and evolutions, and the button that upgrades it.
class CardEvolutionDetailsView final : public engine::Component, public IView {
public:
    void ShowDetailsWindow(boot::SpellId spellId);
    void Close() override;
    void Refresh(boot::SpellId spellId);

    /// These two step round the owned cards, in the order of their records.
    void LeftArrow() { ShowNext(-1); }
    void RightArrow() { ShowNext(1); }
    void OnUpgradeTap();

private:
    void WhenEnabled() override;
    void ShowEvolutions(boot::SpellId spellId, int cardLevel);
    void ShowNext(int direction);
    static std::vector<boot::SpellId> GetAvailableCards();
    int GetCurrentSpellIndex(const std::vector<boot::SpellId>& availableCards) const;
    void SetTargetsVisible(bool visible);

    engine::Ref<ui::Container> container;
    engine::Ref<CardView> cardView;
    engine::Ref<CardDetailsTitleView> cardDetailsTitleView;
    engine::Ref<CardParamsView> cardParamsView;
    engine::Ref<CardEvolutionView> cardEvolutionView;
    engine::Ref<casting::SpellCollectionConfig> spellCollectionConfig;
    engine::Ref<CardUpgradeButtonView> upgradeButtonView;
    // The controller holds a reference back to this window, which it hands to its popup as the
    // view to close.
    engine::Ref<CardUpgradeController> cardUpgradeController;
    engine::Ref<CardDetailsResourcesBalanceUI> cardDetailsResourcesBalanceUI;
    std::vector<engine::Ref<engine::SceneObject>> hideWhenOpen;
    // Stays Undefined until a spell has been set, so Undefined means that there is no current
    // card.
    boot::SpellId _spellId = boot::SpellId::Undefined;

    ENGINE_FIELDS(CardEvolutionDetailsView, container, cardView, cardDetailsTitleView, cardParamsView,
                  cardEvolutionView, spellCollectionConfig, upgradeButtonView, cardUpgradeController,
                  cardDetailsResourcesBalanceUI, hideWhenOpen)
};

}  // namespace hero
