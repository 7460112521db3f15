/*
 * Picks a stage's picture: the hidden one if asked for, else the one listed for the variant, else
 * the first in the map.
 */
#include "Game/Battlefield/LevelViews/StageMiniatureCollection.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Engine/Core/Format.h"
#include "Game/Common/LoggerSystem/Logger.h"

namespace battlefield {

ENGINE_REGISTER(StageMiniatureCollection)

engine::Sprite StageMiniatureCollection::GetStageMiniatureSprite(StageMiniatureVariant variant,
                                                                 bool isHidden) const {
    // Tested before the lookup, so a hidden stage whose variant is not listed logs no error.
    if (isHidden) {
        return hiddenMiniature;
    }
    if (const MiniaturePair* pair = miniaturePairsDict.Find(variant)) {
        return pair->sprite;
    }
    common::Logger::LogError(
        this, engine::Format(
                  "StageMiniatureVariant {0} not found in StageMiniatureCollection, returning first variant",
                  variant));
    // The map's entries are pairs of key and value, hence the step through second.
    return engine::First(miniaturePairsDict).second.sprite;
}

}  // namespace battlefield
