#pragma once

#include "Engine/Core/Errors.h"
#include "Game/Tutorial/Scenario/Hosts/MetaScenarioBase.h"

namespace tutorial {

/// The main screens' host for the older scenario format. Launching it logs an error and plays nothing.
class MetaScenarioDeprecated final : public MetaScenarioBase {
private:
    void Initialize() override { throw engine::NotImplementedError(); }

    ENGINE_FIELDS(MetaScenarioDeprecated)
};

}  // namespace tutorial
