#pragma once

#include "Game/Boot/GameData/Enums/SpellEnums.h"
#include "Game/Common/Tools/ProtectedCoroutineLauncher.h"
#include "Game/Hero/SpellBook/Details/CardUpgradeFeedback.h"

namespace hero {

class CardEvolutionDetailsView;

/// Runs the upgrades that the card details window asks for, one at a time.
class CardUpgradeController final : public CardUpgradeFeedback {
public:
    void TryUpgradeCard(boot::SpellId spellId);

private:
    engine::Ref<IView> DetailsWindow() override;
    void OnUpgradeComplete() { ShowUpgradeEffect(); }

    engine::Ref<CardEvolutionDetailsView> detailsView;
    common::ProtectedCoroutineLauncher _protectedCoroutineLauncher;

    ENGINE_FIELDS(CardUpgradeController, detailsView)
};

}  // namespace hero
