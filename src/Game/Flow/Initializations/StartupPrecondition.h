#pragma once

#include "Engine/Scene/Component.h"

namespace flow {

/// One step of putting a match scene together. The steps run in order, each to its end, before the match
/// starts.
class StartupPrecondition : public engine::Component {
public:
    /// Calls `Complete` as its last action.
    virtual engine::Routine Setup() = 0;

    bool IsComplete() const { return _isComplete; }

protected:
    void Complete() { _isComplete = true; }

private:
    bool _isComplete = false;
};

}  // namespace flow
