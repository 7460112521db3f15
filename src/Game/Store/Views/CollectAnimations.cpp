/*
 * Plays a particle burst when a free product is tapped. The two concrete components connect their
 * view's tap event to the shared OnTap, which filters by payment method and starts the Play
 * routine.
 */
#include "Game/Store/Views/CollectAnimations.h"

#include "Engine/Assets/Register.h"
#include "Game/Quests/View/Components/CollectResourceParticles.h"
#include "Game/Rewards/RewardFactory.h"
#include "Game/Store/Views/ProductViewBase.h"
#include "Game/Store/Views/SurpriseView.h"

namespace store {

ENGINE_REGISTER(FreeSingleProductViewCollectAnimation)
ENGINE_REGISTER(SurpriseViewCollectAnimation)

void AbstractFreeProductModelCollectAnimation::OnTap(const ProductPtr& product) {
    if (product->Price.PaymentMethod != boot::PaymentMethod::Free) {
        return;
    }
    // The particles are created at the first free tap and reused afterwards.
    if (!_spawnedParticles) {
        _spawnedParticles = particlesPrefab.Instantiate(particlesParent);
    }
    // The cast gives null for a product of another type, and Play then ends without an effect.
    Start(Play(std::dynamic_pointer_cast<const SingleProductData>(product)));
}

engine::Routine AbstractFreeProductModelCollectAnimation::Play(SingleProductPtr product) {
    co_await engine::NextFrame{};
    if (!product || product->Items.empty()) {
        co_return;
    }
    // The first item alone decides: a currency in second place plays nothing.
    if (const auto* currency = product->Items.front()->As<CurrencyProductItem>()) {
        const rewards::RewardPtr reward =
            rewards::RewardFactory().CreateCurrencyReward(currency->CurrencyType, currency->Count);
        _spawnedParticles->PlayCollectAnimation(reward, false);
    }
}

void FreeSingleProductViewCollectAnimation::WhenEnabled() {
    // The subscription lasts while the component is enabled, so it is made anew at each enabling.
    singleProductView->OnTap.SubscribeWhileEnabled(this, &FreeSingleProductViewCollectAnimation::OnTap);
}

void SurpriseViewCollectAnimation::WhenEnabled() {
    surpriseView->OnSurpriseTap.SubscribeWhileEnabled(this, &SurpriseViewCollectAnimation::OnTap);
}

}  // namespace store
