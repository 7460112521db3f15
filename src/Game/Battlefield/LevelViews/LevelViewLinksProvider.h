#pragma once

#include "Engine/Scene/Component.h"

namespace battlefield {

class LevelViewLinks;

/// Gives the scene's services a fixed place at which to find the level view, which is spawned later.
class LevelViewLinksProvider final : public engine::Component {
public:
    void SetUp(engine::Ref<battlefield::LevelViewLinks> links) { levelViewLinks = links; }

    /// Empty until there is a level view.
    engine::Ref<battlefield::LevelViewLinks> LevelViewLinks() const { return levelViewLinks; }

private:
    engine::OptionalRef<battlefield::LevelViewLinks> levelViewLinks;

    ENGINE_FIELDS(LevelViewLinksProvider, levelViewLinks)
};

}  // namespace battlefield
