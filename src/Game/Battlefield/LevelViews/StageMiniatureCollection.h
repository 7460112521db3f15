#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Core/OrderedMap.h"
#include "Engine/Render/Sprite.h"
#include "Game/Battlefield/LevelViews/LevelViewVariants.h"

namespace battlefield {

struct MiniaturePair {
    engine::Sprite sprite;

    ENGINE_FIELDS(MiniaturePair, sprite)
};

/// The pictures of the stages on the main screen.
class StageMiniatureCollection final : public engine::Asset {
public:
    /// The first picture, with an error logged, for a variant that is not listed.
    engine::Sprite GetStageMiniatureSprite(StageMiniatureVariant variant, bool isHidden) const;

    engine::Sprite hiddenMiniature;
    engine::OrderedMap<StageMiniatureVariant, MiniaturePair> miniaturePairsDict;

    ENGINE_FIELDS(StageMiniatureCollection, hiddenMiniature, miniaturePairsDict)
};

}  // namespace battlefield
