#pragma once

#include <string>

#include "Engine/Animation/StateBehaviour.h"
#include "Engine/Assets/Fields.h"

namespace common {

/// On leaving its state, rolls which of several transitions comes next.
class RandomParamChange final : public engine::StateBehaviour {
public:
    void OnStateExit(engine::Animator& animator) override;

private:
    int transitionCount = 2;
    std::string intParamName;

    ENGINE_FIELDS(RandomParamChange, transitionCount, intParamName)
};

}  // namespace common
