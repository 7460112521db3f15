#pragma once

#include "Game/Legacy/Spells/Variations/TapSpell.h"

namespace legacy {

/// Drops a block of ice on the tapped point. The cast is complete when the block starts to melt.
class IceBlock final : public TapSpell {
public:
    using TapSpell::TapSpell;

private:
    engine::Routine Cast(engine::Vec3 position) override;
    void OnCastInstanceCompleted() { FireCastComplete(); }
};

}  // namespace legacy
