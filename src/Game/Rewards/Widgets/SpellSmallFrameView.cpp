/*
 * Dresses a spell's small picture in the sprites of its rarity. `RareFramePair::Of` searches the
 * pairs set on the view, which therefore need an entry for each rarity that is passed in.
 */
#include "Game/Rewards/Widgets/SpellSmallFrameView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Engine/Ui/Image.h"
#include "Game/Casting/AutoTower/Configs/SpellConfig.h"

namespace rewards {

ENGINE_REGISTER(SpellSmallFrameView)

const RareFramePair& RareFramePair::Of(const casting::SpellConfig& spell,
                                       const std::vector<RareFramePair>& pairs) {
    const boot::RareType rarity = spell.Rarity().rareType;
    const RareFramePair* found =
        engine::FindIf(pairs, [&](const RareFramePair& pair) { return pair.RareType == rarity; });
    if (!found) {
        throw engine::InvalidOperationError("No spell frame for the rarity " + engine::EnumName(rarity));
    }
    // The reference points into the caller's vector and is good only while that vector is
    // unchanged.
    return *found;
}

void SpellSmallFrameView::InitializeSpellFrame(const casting::SpellConfig& spellConfig) {
    // The lookup comes first: if it throws, no image has been touched and the earlier picture
    // stays whole.
    const RareFramePair& pair = RareFramePair::Of(spellConfig, rareFramePairs);
    rareFrame->SetSprite(pair.RareFrame);
    rareBG->SetSprite(pair.RareBG);
    cardArt->SetSprite(spellConfig.cardSpriteForSmallShards);
}

}  // namespace rewards
