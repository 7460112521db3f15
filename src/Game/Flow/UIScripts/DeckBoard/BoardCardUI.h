#pragma once

#include <string>

#include "Engine/Core/Enum.h"
#include "Engine/Scene/Component.h"

namespace hero {
class SpellCard;
}  // namespace hero
namespace rewards {
class SpellSmallFrameView;
}  // namespace rewards
namespace ui {
class Image;
class Text;
}  // namespace ui

namespace flow {

class UnlockableItem;

/// One slot of the deck board: a spell's card, an empty slot, or a lock with the level that opens it.
class BoardCardUI final : public engine::Component {
public:
    enum class CardType { Empty = 0, Locked = 1, Card = 2 };

    CardType CurrentCardType() const { return cardType; }
    /// Empty for a slot that is never locked.
    engine::Ref<UnlockableItem> Unlockable() const { return unlockable; }

    void SetCardView(const hero::SpellCard& spellCard, bool canUpgrade);
    void SetEmptyView() { Show(CardType::Empty); }
    void SetLockedView(int requiredLevel);
    void UpdateVisualsBlocks();

private:
    void Show(CardType type);

    CardType cardType = CardType::Empty;
    engine::OptionalRef<UnlockableItem> unlockable;
    engine::Ref<engine::SceneObject> emptyVisual;
    engine::Ref<engine::SceneObject> lockedVisual;
    engine::Ref<engine::SceneObject> cardVisual;
    engine::Ref<ui::Text> unlockLevelText;
    std::string unlockLevelTextFormat = "Unlock on level: {0}";
    engine::Ref<rewards::SpellSmallFrameView> spellView;
    engine::Ref<ui::Text> lvlText;
    std::string lvlTextFormat = "Lvl.{0}";
    engine::Ref<ui::Image> canUpgradeIcon;

    ENGINE_FIELDS(BoardCardUI, cardType, unlockable, emptyVisual, lockedVisual, cardVisual, unlockLevelText,
                  unlockLevelTextFormat, spellView, lvlText, lvlTextFormat, canUpgradeIcon)
};
ENGINE_ENUM(BoardCardUI::CardType, Empty, Locked, Card)

}  // namespace flow
