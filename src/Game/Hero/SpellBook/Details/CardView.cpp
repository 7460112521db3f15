/*
 * Draws one card from its spell config, its level and the player's balance. The rarity supplies
 * the frame, background and shard bar images, while the progression row supplies the level number
 * and the upgrade costs.
 */
#include "Game/Hero/SpellBook/Details/CardView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Game/Casting/AutoTower/Configs/SpellConfig.h"
#include "Game/Hero/SpellCards/Views/CardProgressHandler.h"

namespace hero {

ENGINE_REGISTER(CardView)

void CardView::Setup(const casting::SpellConfig& config, boot::CardState cardState, int cardLevel,
                     const CardBalance& balance) {
    const casting::RarityConfig& rarity = config.Rarity();
    const engine::Ref<casting::SpellProgression> row = config.GetProgression(cardLevel);
    // Shows the level stored in the row, not the requested one, so the number agrees with the
    // costs taken from that row below.
    levelFiled->SetText(std::to_string(row->level));
    nameFiled->SetText(config.displayName);
    nameFiled->Owner().SetActive(!hideText);
    cardImage->SetSprite(config.cardSprite);
    cardFrameImage->SetSprite(hideText ? rarity.noTextFrame : rarity.frame);
    cardBackgroundImage->SetSprite(rarity.background);
    universalShardsFillImage->SetSprite(rarity.universalShardsFillImage);
    progressBarBgImage->SetSprite(rarity.progressBarShardsBgImage);
    // The handler gets the balance before Refresh, which is given just the costs and the max-level
    // flag.
    balance.GiveTo(*progressHandler);
    progressHandler->Refresh(row->shardsRequired, row->goldCost, cardState == boot::CardState::MaxLevel);
}

}  // namespace hero
