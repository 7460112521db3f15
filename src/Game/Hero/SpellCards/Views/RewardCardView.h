#pragma once

#include "Game/Hero/SpellCards/Views/CardProgressHandlerAnimator.h"
#include "Game/Hero/SpellCards/Views/ProgressCardView.h"

namespace rewards {
class RareObjectSwitcher;
}

namespace hero {

/// A card that has just been given shards. Its bar starts at the count before the reward.
class RewardCardView final : public engine::Component {
public:
    void SetUp(engine::Ref<SpellCard> spellCard, int gold, int beforeIndi, int afterIndi,
               int universalShards);
    void AnimateAdditionalShards();
    /// Shows the effect of the card's rarity.
    void ToggleEffects();

private:
    engine::Ref<CardProgressHandler> progressHandler;
    engine::Ref<CardProgressHandlerAnimator> cardProgressHandlerAnimator;
    engine::OptionalRef<rewards::RareObjectSwitcher> effectsObjectSwitcher;
    engine::Ref<ProgressCardView> progressCardView;
    engine::Ref<SpellCard> _spellCard;
    int _beforeIndi = 0;
    int _afterIndi = 0;

    ENGINE_FIELDS(RewardCardView, progressHandler, cardProgressHandlerAnimator, effectsObjectSwitcher,
                  progressCardView)
};

}  // namespace hero
