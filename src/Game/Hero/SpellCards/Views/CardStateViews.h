#pragma once

#include "Game/Hero/SpellCards/Views/CardProgressHandler.h"
#include "Game/Hero/SpellCards/Views/CardViewBase.h"

namespace ui {
class Image;
}  // namespace ui

namespace hero {

// A view for each state, for cards that show mana and cooldown. `ProgressCardView` serves all states alone.

class CardColorHandler;
class CardUpgradeButtonView;

class LockedCardView final : public CardViewBase {};

/// The base of the views that show a spell's picture, name, mana cost and cooldown.
class OwnedCardView : public CardViewBase {
public:
    void Refresh(const SpellCard& spellCard, boot::CardState cardState, bool isInDeck) override;

private:
    engine::Ref<ui::Text> nameFiled;
    engine::Ref<ui::Text> manaCostFiled;
    engine::Ref<ui::Text> cooldownFiled;
    engine::Ref<ui::Image> cardImage;

    ENGINE_FIELDS(OwnedCardView, nameFiled, manaCostFiled, cooldownFiled, cardImage)
};

/// A card that can still grow, with its shard bar and price.
class UnlockedCardView final : public OwnedCardView, public IHasBalance {
public:
    void Refresh(const SpellCard& spellCard, boot::CardState cardState, bool isInDeck) override;
    void SetBalance(int gold, int individualShards, int universalShards) override;

private:
    engine::Ref<CardColorHandler> colorHandler;
    engine::Ref<CardProgressHandler> progressHandler;
    engine::Ref<CardUpgradeButtonView> upgradeButtonView;
    engine::Ref<engine::SceneObject> infoButton;
    engine::Ref<ui::Image> backgroundImage;
    engine::Ref<ui::Image> levelBackgroundImage;

    ENGINE_FIELDS(UnlockedCardView, colorHandler, progressHandler, upgradeButtonView, infoButton,
                  backgroundImage, levelBackgroundImage)
};

class MaxLevelCardView final : public OwnedCardView {
public:
    void Refresh(const SpellCard& spellCard, boot::CardState cardState, bool isInDeck) override;

private:
    engine::Ref<ui::Text> levelFiled;
    engine::Ref<ui::Image> cardBackgroundImage;
    engine::Ref<ui::Image> cardFrameImage;

    ENGINE_FIELDS(MaxLevelCardView, levelFiled, cardBackgroundImage, cardFrameImage)
};

}  // namespace hero
