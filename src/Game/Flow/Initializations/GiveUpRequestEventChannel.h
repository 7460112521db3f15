#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Event.h"

namespace flow {

/// The shared asset through which the give-up button asks for the end of the match.
class GiveUpRequestEventChannel final : public engine::Asset {
public:
    void RequestGiveUp() { GiveUpRequested.Raise(); }
    void UnsubscribeAll() { GiveUpRequested.Clear(); }

    engine::Event<> GiveUpRequested;
};

}  // namespace flow
