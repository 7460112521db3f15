/*
 * Sizes a unit by one factor, the remote setting times the unit's own. WhenCreated records the
 * starting scale and radii, and SetSize multiplies those and not the current ones, so that
 * repeated updates don't pile up.
 */
#include "Game/Battlefield/GameUnits/UnitSizer.h"

#include <fmt/format.h>

#include "Engine/Assets/Register.h"
#include "Engine/Core/Log.h"
#include "Engine/Navigation/NavigationAgent.h"
#include "Engine/Physics/Collider.h"
#include "Game/Boot/RemoteConfigs/AppSettingsConfig.h"

namespace battlefield {

ENGINE_REGISTER(UnitSizer)

float UnitSizer::GetSizeFactor() const {
    // When reading the setting fails, the result is 1 and customSizeFactor is left out as well.
    return engine::GuardedOr(1, [this] {
        return boot::AppSettingsConfig::GetFloat(boot::AppSettingsKey::MobsSize) * customSizeFactor;
    });
}

float UnitSizer::GetAppliedSizeFactor() const {
    const float factor = GetSizeFactor();
    return factor > 0 ? factor : 1;
}

void UnitSizer::UpdateSize() {
    engine::Guarded([this] { SetSize(GetSizeFactor()); });
}

void UnitSizer::WhenCreated() {
    // Only x is kept, so the figure is expected to start with the same scale on each axis.
    _defaultScale = content->LocalScale().x;
    _defaultRadius = contentCollider->Radius();
    _defaultAgentRadius = agent->Radius();
}

void UnitSizer::SetSize(float sizeFactor) {
    // Checked before the first change, so that a refused factor leaves the figure, collider and
    // agent matching one another.
    if (sizeFactor <= 0) {
        throw engine::ArgumentOutOfRangeError(
            "sizeFactor", fmt::format("Size factor must be greater than 0. Value: {0}", sizeFactor));
    }
    // A starting scale of 2 and a factor of 1.5 give 3, however often this runs.
    content->SetLocalScale(sizeFactor * _defaultScale);
    contentCollider->SetRadius(sizeFactor * _defaultRadius);
    agent->SetRadius(sizeFactor * _defaultAgentRadius);
}

}  // namespace battlefield
