/*
 * Declares the card view that handles different states within one class, by switching its parts.
 * Being an IHasBalance is what makes the controller hand it the balance before each refresh. Plain
 * links are used without a check, while the optional ones are for parts that a layout may leave
 * out.
 */
#pragma once

#include "Game/Hero/SpellCards/Views/CardProgressHandler.h"
#include "Game/Hero/SpellCards/Views/CardViewBase.h"

namespace battlefield {
class DamageTypeUIInfoCollection;
}

namespace ui {
class Image;
}

namespace hero {

class CardSelectButtonView;
class CardUpgradeButtonView;
class LockedCardComponent;

/// A card with its art, name, level and shard bar and, in the spell book, its buttons and lock.
class ProgressCardView final : public CardViewBase, public IHasBalance {
public:
    // Of the arguments, isInDeck affects only the select button.
    void Refresh(const SpellCard& spellCard, boot::CardState cardState, bool isInDeck) override;
    void SetBalance(int gold, int individualShards, int universalShards) override;

private:
    // Call it only when upgradeButtonView is linked; it does not check.
    void RefreshUpgradeButton(const SpellCard& spellCard);

    // Gives the icon for the spell's damage type; used only when cardElementIcon is linked.
    engine::Ref<battlefield::DamageTypeUIInfoCollection> damageTypeConfig;
    // Keeps its own copy of the balance, separate from the upgrade button's.
    engine::Ref<CardProgressHandler> progressHandler;
    engine::Ref<ui::Text> levelFiled;
    engine::Ref<ui::Text> nameFiled;
    engine::Ref<ui::Image> cardBackgroundImage;
    engine::Ref<ui::Image> cardImage;
    engine::Ref<ui::Image> cardFrameImage;
    engine::Ref<ui::Image> universalShardsFillImage;
    engine::OptionalRef<ui::Image> levelBgImage;
    engine::Ref<ui::Image> progressBarBgImage;
    engine::OptionalRef<ui::Image> cardElementIcon;
    engine::OptionalRef<LockedCardComponent> lockedCardComponent;
    engine::OptionalRef<CardSelectButtonView> selectButtonView;
    engine::OptionalRef<CardUpgradeButtonView> upgradeButtonView;
    engine::OptionalRef<engine::SceneObject> infoButton;  // takes the upgrade button's place; needed with it

    ENGINE_FIELDS(ProgressCardView, damageTypeConfig, progressHandler, levelFiled, nameFiled,
                  cardBackgroundImage, cardImage, cardFrameImage, universalShardsFillImage, levelBgImage,
                  progressBarBgImage, cardElementIcon, lockedCardComponent, selectButtonView,
                  upgradeButtonView, infoButton)
};

}  // namespace hero
