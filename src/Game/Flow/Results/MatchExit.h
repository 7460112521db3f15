#pragma once

#include "Game/Boot/Loader/SceneRouter.h"

namespace flow {

/// The way out of a match scene, which a second tap cannot take again while the first is under way.
class MatchExit {
public:
    bool IsLeaving() const { return _loadingOperation && !_loadingOperation->IsDone(); }

    void Leave() {
        if (!IsLeaving()) {
            _loadingOperation = boot::SceneRouter::GoToSceneAsync(boot::SceneType::Loader);
        }
    }

private:
    std::shared_ptr<engine::SceneLoad> _loadingOperation;
};

}  // namespace flow
