/*
 * Shows hits as pooled numbers. `DamageNumbers` takes one, places it and starts its timeline; the
 * number then watches that timeline and returns itself to the pool when it stops.
 */
#include "Game/Battlefield/GameUnits/HealthViews/DamageNumbers.h"

#include "Engine/Animation/TimelinePlayer.h"
#include "Engine/Assets/Register.h"
#include "Engine/Core/Random.h"
#include "Engine/Ui/Text.h"

namespace battlefield {

ENGINE_REGISTER(DamageNumber)
ENGINE_REGISTER(DamageNumbers)

void DamageNumber::Show(int damage, engine::Color color) {
    label->SetText(std::to_string(damage));
    label->SetColor(color);
    timeline->Play();
}

void DamageNumber::Update() {
    if (!timeline->IsPlaying()) {
        ReturnToPool();
    }
}

void DamageNumbers::Show(engine::Vec2 place, int damage, int maxHealth) {
    if (_pool->TakenCount() >= maxCount) {
        return;
    }
    const auto shown = _pool->GetObject().Cast<DamageNumber>();
    // Stretches the random point into an ellipse, by default up to 36 sideways and 14 up or down.
    shown->GetRect().SetAnchoredPosition(place + engine::VisualRandom().InsideUnitCircle() * scatter);
    // With the default share, 50 points from a maximum of 100 already count as heavy.
    const bool isHeavy = static_cast<float>(damage) >= heavyShare * static_cast<float>(maxHealth);
    shown->Show(damage, isHeavy ? heavyColor : engine::White);
}

void DamageNumbers::WhenCreated() {
    _pool = std::make_unique<common::ObjectsPool>(number, maxCount, maxCount);
    _pool->SetDefaultParent(container);
}

}  // namespace battlefield
