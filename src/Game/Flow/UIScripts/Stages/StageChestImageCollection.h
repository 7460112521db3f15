#pragma once

#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Render/Sprite.h"
#include "Game/Boot/GameData/Enums/ProgressEnums.h"

namespace flow {

struct ChestStateImage {
    boot::ChestViewState state = boot::ChestViewState::Locked;
    engine::Sprite sprite;

    ENGINE_FIELDS(ChestStateImage, state, sprite)
};

/// The picture of a stage chest in each of its states.
class StageChestImageCollection final : public engine::Asset {
public:
    /// No sprite for a state that is not listed.
    engine::Sprite GetStateImage(boot::ChestViewState state) const;

private:
    std::vector<ChestStateImage> chestStateImages;

    ENGINE_FIELDS(StageChestImageCollection, chestStateImages)
};

}  // namespace flow
