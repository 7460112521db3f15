#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Game/Boot/GameData/Enums/MatchEnums.h"

namespace flow {

/// Tells the pieces of a match scene how the match ended.
class MatchResultEventChanel final : public engine::Component {
public:
    void FireMatchResult(boot::MatchResult matchResult) { OnMatchResult.Raise(matchResult); }

    engine::Event<boot::MatchResult> OnMatchResult;
};

}  // namespace flow
