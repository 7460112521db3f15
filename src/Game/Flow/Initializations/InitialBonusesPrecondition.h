#pragma once

#include "Game/Flow/Initializations/StartupPrecondition.h"

namespace bonuses {
class BonusFactory;
}  // namespace bonuses
namespace casting {
class AutoCaster;
}  // namespace casting

namespace flow {

/// Applies the match's start bonuses; those of a spell wait for its tower. It comes after the castle has got
/// its health, which would undo a health bonus.
class InitialBonusesPrecondition final : public StartupPrecondition {
public:
    engine::Routine Setup() override;

private:
    engine::Ref<bonuses::BonusFactory> bonusFactory;
    engine::Ref<casting::AutoCaster> autoCaster;

    ENGINE_FIELDS(InitialBonusesPrecondition, bonusFactory, autoCaster)
};

}  // namespace flow
