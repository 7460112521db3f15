/*
 * Picks one of three sprite sets by rarity and puts its four sprites on the card's images.
 */
#include "Game/Flow/UIScripts/DeckBoard/BoardCardSpritesUI.h"

#include "Engine/Assets/Register.h"
#include "Engine/Ui/Image.h"

namespace flow {

ENGINE_REGISTER(BoardCardSpritesUI, &BoardCardSpritesUI::SetRaritySprites)

void BoardCardSpritesUI::SetRaritySprites(boot::RareType rarity) {
    switch (rarity) {
        case boot::RareType::Epic:
            return SetLegendary();
        case boot::RareType::Rare:
            return SetRare();
        // Takes every rarity but the two above, so a card that is dressed again never keeps the
        // sprites of its former rarity.
        default:
            return SetCommon();
    }
}

void BoardCardSpritesUI::SetSprites(const RaritySprites& sprites) {
    cardBg->SetSprite(sprites.CardBg);
    artBg->SetSprite(sprites.ArtBg);
    artFrame->SetSprite(sprites.ArtFrame);
    lvlBg->SetSprite(sprites.LvlBg);
}

}  // namespace flow
