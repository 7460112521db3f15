#pragma once

#include <vector>

#include "Engine/Scene/Component.h"
#include "Game/Boot/GameData/Enums/ProgressEnums.h"
#include "Game/Boot/GameData/Records/PlayerProgressData.h"

namespace hero {
class SpellCardService;
}  // namespace hero
namespace ui {
class Container;
}  // namespace ui

namespace flow {

class BoardCardUI;
class UnlockHandler;

/// Shows the player's deck slots in a row. It is rebuilt whenever its page opens.
class SelectedCardsBoardUI final : public engine::Component {
public:
    /// A slot that cannot be drawn is logged, and the others are still drawn.
    void SetUpCardsUI();
    void Refresh() { SetUpCardsUI(); }
    void UpdateUpgradeAvailableBlock();
    /// Takes the slot views under it, in order, in place of the authored list.
    void CollectChildCards();

private:
    void WhenEnabled() override;
    void FirstUpdate() override { SetUpCardsUI(); }
    void SetUpSlot(int slotIndex, boot::DeckSlotState state);
    void OnUnlocked(boot::UnlockItemType item);

    engine::Ref<ui::Container> mainView;
    engine::Ref<hero::SpellCardService> spellCardService;
    engine::Ref<UnlockHandler> unlockHandler;
    engine::OptionalRef<engine::SceneObject> upgradeAvailable;
    std::vector<engine::Ref<BoardCardUI>> cardsUI;  // by slot index

    ENGINE_FIELDS(SelectedCardsBoardUI, mainView, spellCardService, unlockHandler, upgradeAvailable, cardsUI)
};

}  // namespace flow
