#pragma once

#include <string>
#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Scene/Template.h"
#include "Game/Battlefield/LevelViews/LevelViewLinks.h"
#include "Game/Battlefield/LevelViews/LevelViewVariants.h"

namespace battlefield {

struct ViewVariantPair {
    std::string inspectorTitle;
    LevelViewTemplateVariant levelViewTemplateVariant{};
    engine::Template<LevelViewLinks> levelViewLinks;

    ENGINE_FIELDS(ViewVariantPair, inspectorTitle, levelViewTemplateVariant, levelViewLinks)
};

/// The template of each battlefield.
class LevelViewVariantsCollection final : public engine::Asset {
public:
    /// The first template, with an error logged, for a variant that is not listed.
    const engine::Template<LevelViewLinks>& GetLevelViewTemplate(LevelViewTemplateVariant variant) const;

    std::vector<ViewVariantPair> viewVariantPairs;

    ENGINE_FIELDS(LevelViewVariantsCollection, viewVariantPairs)
};

}  // namespace battlefield
