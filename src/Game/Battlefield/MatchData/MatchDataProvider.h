#pragma once

#include <memory>

#include "Engine/Scene/Component.h"
#include "Game/Battlefield/MatchData/MatchStartupData.h"

namespace battlefield {

/// Carries the start-up data from the main screens into the match scene.
class MatchDataProvider final : public engine::Component {
public:
    /// The newest provider; throws when there is none.
    static MatchDataProvider& Instance();
    static bool IsExist();
    /// Makes a provider that outlives scene loads, until `SetMatchOvered`.
    static MatchDataProvider& Create();

    /// The data of the newest provider; throws when there are none.
    static const MatchStartupData& CurrentMatch();

    /// Null until it is set up.
    const std::shared_ptr<const MatchStartupData>& MatchData() const { return _matchData; }
    void SetUpMatchData(MatchStartupData startupData);

    /// Lets the provider go with the current scene.
    void SetMatchOvered();

private:
    void WhenCreated() override;

    std::shared_ptr<const MatchStartupData> _matchData;
};

}  // namespace battlefield
