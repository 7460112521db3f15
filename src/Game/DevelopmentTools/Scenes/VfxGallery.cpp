/*
 * Plays the visual effects of a match on demand. The gallery passes Play on to each stand below
 * it, and a stand gets the visual of its variant from the effect provider of CoreGameContext,
 * which must therefore be set up first. A stand with a figure puts the visual on it and hits it,
 * while one without plays the visual in place. The castle buttons work on a separate health, which
 * is set up in the first update.
 */
#include "Game/DevelopmentTools/Scenes/VfxGallery.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Random.h"
#include "Engine/Render/Camera.h"
#include "Engine/Ui/Text.h"
#include "Game/Battlefield/Effects/DamageColorMeshAnimator.h"
#include "Game/Battlefield/Effects/EffectProvider.h"
#include "Game/Battlefield/Effects/EffectVFXViewInstance.h"
#include "Game/Battlefield/Effects/EffectsViewContainer.h"
#include "Game/Battlefield/Effects/HitsVFX.h"
#include "Game/Battlefield/GameUnits/Castle/Castle.h"
#include "Game/Battlefield/GameUnits/Health.h"
#include "Game/Boot/Initializations/CoreGameContext.h"

namespace devtools {

ENGINE_REGISTER(VfxStand)
ENGINE_REGISTER(VfxGallery, &VfxGallery::Play, &VfxGallery::HurtCastle, &VfxGallery::HealCastle)

namespace {

constexpr int FullHealth = 100;
constexpr int CastleStep = 20;

}  // namespace

void VfxStand::Play() {
    // Ends the view of the previous play before a new one is worn. Stands without a figure never
    // set it.
    if (_worn) {
        _worn->StopView(false);
    }
    const auto visual =
        boot::CoreGameContext::Instance()->EffectProvider()->CreateOrGet<battlefield::VfxEffectBase>(variant);
    if (figure) {
        _worn = visual.Cast<battlefield::EffectVFXViewInstance>();
        _worn->StartView(figure);
        // Uses health and flash, so a stand with a figure needs both of these optional references
        // as well.
        HitFigure();
        return;
    }
    const engine::Vec3 place = GetTransform().Position() + engine::Forward * 0.6f;
    visual->GetTransform().SetPosition(place);
    // The kinds are tried in turn; whatever is neither of the first two must be an
    // EffectVFXViewInstance.
    if (const auto hit = visual.As<battlefield::HitsVFX>()) {
        hit->PlayOnceAt(place);
    } else if (const auto simple = visual.As<battlefield::SimpleVFX>()) {
        simple->Play();
        simple->Stop();
    } else {
        visual.Cast<battlefield::EffectVFXViewInstance>()->Stop();
    }
}

void VfxStand::LateUpdate() {
    // Projected anew each frame, so the label keeps its place by the stand when the camera or the
    // stand moves.
    const engine::Vec2 place =
        engine::Camera::Main()->WorldToScreenPoint(GetTransform().Position() - engine::Forward * 0.5f);
    label->GetTransform().SetPosition({place, 0});
    label->SetText(engine::EnumName(variant));
}

void VfxStand::HitFigure() {
    const int damage = engine::VisualRandom().Range(10, 60);
    // A hit that would use up the health refills it first: with 30 left and a damage of 45, it
    // goes back to 100 and then down to 55.
    if (health->CurrentHealth() <= damage) {
        health->Hide();
        health->Initialize(FullHealth);
    }
    health->SetHealth(health->CurrentHealth() - damage);
    flash->StartDamageAnimation();
}

void VfxGallery::Play() {
    for (const auto& stand : Owner().GetAllInChildren<VfxStand>()) {
        stand->Play();
    }
}

void VfxGallery::HurtCastle() {
    // Stops at 1, so the castle is never brought to zero here: from 20 the next step leads to 1.
    castleHealth->SetHealth(std::max(castleHealth->CurrentHealth() - CastleStep, 1));
}

void VfxGallery::HealCastle() {
    castleHealth->AddHealth(CastleStep);
    castle->OnBonusApplied(true);
}

void VfxGallery::FirstUpdate() {
    castleHealth->Initialize(FullHealth);
}

}  // namespace devtools
