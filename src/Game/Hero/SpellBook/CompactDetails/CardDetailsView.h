/*
 * Declares a window that holds one card at a time, together with the views that present it. It is
 * the upgrade feedback and the window in one object, so DetailsWindow simply returns itself.
 */
#pragma once

#include "Game/Hero/SpellBook/BalanceCounters.h"
#include "Game/Hero/SpellBook/Details/CardUpgradeFeedback.h"

namespace ui {
class Container;
class Image;
}  // namespace ui

namespace hero {

class CardDescriptionView;
class CardSelectButtonView;
class CardTitleView;
class CardUpgradeView;
class SpellBookView;
class SpellCard;

/// A compact details window, without evolutions, that flips between a spell's parameters and its description.
/// Only the developer scene "CardGallery" opens it.
class CardDetailsView final : public CardUpgradeFeedback, public IView {
public:
    // The flag only decides whether the select button can be tapped; it does not hide it.
    void ShowDetailsWindow(engine::Ref<SpellCard> spellCard, bool showSelectButton);
    void HideDetailsWindow();
    void Close() override { HideDetailsWindow(); }
    // Needs a card from an earlier ShowDetailsWindow.
    void Refresh();

    void ToggleDetails();
    void OnSelectTap();
    void OnUpgradeTap();

private:
    void WhenEnabled() override;
    engine::Ref<IView> DetailsWindow() override { return this; }
    // True shows the parameters and hides the description, false does the reverse.
    void ShowSide(bool showsParams);

    engine::Ref<SpellBookView> spellBook;
    engine::Ref<ui::Container> container;
    engine::Ref<ui::Image> cardImage;
    engine::Ref<ui::Image> borderImage;
    engine::Ref<CardTitleView> titleView;
    engine::Ref<CardDescriptionView> descriptionView;
    engine::Ref<CardUpgradeView> upgradeView;
    engine::Ref<engine::SceneObject> upgradeButtonMaxLevel;
    engine::Ref<CardSelectButtonView> selectButton;
    BalanceCounters counters;
    // Set at run time by ShowDetailsWindow, hence not listed in ENGINE_FIELDS below.
    engine::Ref<SpellCard> _spellCard;

    ENGINE_FIELDS(CardDetailsView, spellBook, container, cardImage, borderImage, titleView, descriptionView,
                  upgradeView, upgradeButtonMaxLevel, selectButton, counters)
};

}  // namespace hero
