/*
 * Starts the upgrade of a card and plays the effect when it completes. A tap passes two gates, a
 * running upgrade and an uncovered price, before the card is looked up and the service's coroutine
 * is launched. The price check, popup and effect come from the base class, which asks this class
 * for the window to close.
 */
#include "Game/Hero/SpellBook/Details/CardUpgradeController.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Log.h"
#include "Engine/Particles/ParticleEmitter.h"
#include "Engine/Ui/Animation.h"
#include "Game/Boot/Initializations/MetaGameContext.h"
#include "Game/Hero/SpellBook/Details/CardEvolutionDetailsView.h"
#include "Game/Hero/SpellCards/SpellCardService.h"
#include "Game/Hero/SpellCards/Views/CardUpgradeButtonView.h"

namespace hero {

ENGINE_REGISTER(CardUpgradeController)

void CardUpgradeController::TryUpgradeCard(boot::SpellId spellId) {
    engine::Guarded([&] {
        // While an upgrade is being saved, the button still holds the old price.
        if (_protectedCoroutineLauncher.IsCoroutineRunning() || RefuseIfShort()) {
            return;
        }
        SpellCardService& service = *boot::MetaGameContext::Instance()->SpellCardService();
        const engine::Ref<SpellCard> card = service.GetSpellCard(spellId);
        if (!card) {
            throw engine::ArgumentNullError("spellCard",
                                            "Failed to get spell card with id: " + engine::EnumName(spellId));
        }
        // The completion callback captures this controller, so the controller must still exist
        // when the upgrade finishes.
        _protectedCoroutineLauncher.StartCoroutine(
            *this, service.UpgradeCard(card, [this] { OnUpgradeComplete(); }));
    });
}

engine::Ref<IView> CardUpgradeController::DetailsWindow() {
    return detailsView;
}

}  // namespace hero
