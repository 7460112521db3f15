/*
 * Fills a display card with the art, name, cooldown and mana cost of another card's spell at that
 * card's level.
 */
#include "Game/Legacy/Spells/Cards/SpellCardRewardAnimationView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Format.h"
#include "Engine/Ui/Text.h"
#include "Game/Casting/AutoTower/Configs/SpellConfig.h"
#include "Game/Casting/AutoTower/Configs/SpellProgression.h"
#include "Game/Casting/AutoTower/Views/CardUIBgArt.h"
#include "Game/Legacy/Spells/Cards/SpellCardViewBase.h"

namespace legacy {

ENGINE_REGISTER(SpellCardRewardAnimationView)

void SpellCardRewardAnimationView::Initialize(const SpellCardViewBase& cardView) {
    // The card must be initialized by now, as its config and level pick this row. The cooldown
    // shown is the row's full time, not what is left.
    const engine::Ref<casting::SpellProgression> row = cardView.GetProgression();
    cardUIBgArt->Initialize(*cardView.SpellConfig());
    spellNameText->SetText(cardView.SpellConfig()->displayName);
    cooldownCostText->SetText(engine::Format("{0}", row->cooldownTime));
    manaCostText->SetText(std::to_string(row->manaCost));
}

}  // namespace legacy
