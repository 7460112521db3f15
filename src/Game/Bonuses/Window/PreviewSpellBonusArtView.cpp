/*
 * Fills one tile with a spell's frame and a count; the overload that takes a size does the same
 * and then makes the tile square.
 */
#include "Game/Bonuses/Window/PreviewSpellBonusArtView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Ui/Layout.h"
#include "Engine/Ui/Text.h"
#include "Game/Bonuses/Kinds/SpellBonus.h"
#include "Game/Casting/AutoTower/Configs/SpellConfig.h"
#include "Game/Rewards/Widgets/SpellSmallFrameView.h"

namespace bonuses {

ENGINE_REGISTER(PreviewSpellBonusArtView)

void PreviewSpellBonusArtView::SetUpArtView(const SpellBonusBase& bonus, int count) {
    counter->SetText(std::to_string(count));
    // The bonus must have a spell config, since it is dereferenced here.
    frameView->InitializeSpellFrame(*bonus.GetSpellConfig());
}

void PreviewSpellBonusArtView::SetUpArtView(const SpellBonusBase& bonus, int count, float size) {
    SetUpArtView(bonus, count);
    layoutElement->SetPreferredSize({size, size});
}

}  // namespace bonuses
