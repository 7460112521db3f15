/*
 * Looks up a battlefield's template by walking the pairs in list order, and falls back to the
 * first pair so that a stage can still be shown.
 */
#include "Game/Battlefield/LevelViews/LevelViewVariantsCollection.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Engine/Core/Format.h"
#include "Game/Common/LoggerSystem/Logger.h"

namespace battlefield {

ENGINE_REGISTER(LevelViewVariantsCollection)

const engine::Template<LevelViewLinks>& LevelViewVariantsCollection::GetLevelViewTemplate(
    LevelViewTemplateVariant variant) const {
    for (const ViewVariantPair& pair : viewVariantPairs) {
        if (pair.levelViewTemplateVariant == variant) {
            // If a variant is listed twice, the earlier pair wins. The result refers into
            // viewVariantPairs, so it must not be kept across a change to that list.
            return pair.levelViewLinks;
        }
    }
    common::Logger::LogError(
        this, engine::Format(
                  "LevelViewVariant {0} not found in LevelViewVariantsCollection, returning first variant",
                  variant));
    return engine::First(viewVariantPairs).levelViewLinks;
}

}  // namespace battlefield
