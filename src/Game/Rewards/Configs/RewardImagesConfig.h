/*
 * Defines the picture entries for rewards and the assets that hold them. Most entries carry a
 * type, and FindView searches a list of them by that field. Callers choose how a gap is treated:
 * FindView on a public list gives null, while the throwing getters are for types that must have an
 * entry.
 */
#pragma once

#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Checked.h"
#include "Engine/Core/Color.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Template.h"
#include "Game/Boot/GameData/Enums/GearEnums.h"
#include "Game/Boot/GameData/Enums/RewardEnums.h"
#include "Game/Boot/GameData/Enums/SpellEnums.h"

namespace rewards {

// Named only, which is enough for the templates below; code that instantiates them includes the
// full definition.
class ChestImageToggle;
class ChestView;

struct ChestImages {
    boot::ChestType type{};
    engine::Template<ChestView> chestImagesPrefab;  // in a list or on a ladder
    engine::Sprite closeState;
    engine::Sprite openState;
    // The task chest widget creates this one for its animated chest, and uses closeState and
    // openState for the flat image.
    engine::Template<ChestImageToggle> chestImagePrefabForOpen;

    ENGINE_FIELDS(ChestImages, type, chestImagesPrefab, closeState, openState, chestImagePrefabForOpen)
};

/// In these entries `materialForParticles` is what the particles of the collect burst show.
struct CurrencyView {
    boot::CurrencyType type{};
    engine::Sprite sprite;
    engine::Sprite materialForParticles;

    ENGINE_FIELDS(CurrencyView, type, sprite, materialForParticles)
};

struct ShardView {
    boot::RareType type{};
    engine::Sprite sprite;
    engine::Color color;
    engine::Sprite materialForParticles;

    ENGINE_FIELDS(ShardView, type, sprite, color, materialForParticles)
};

struct IndividualShardView {
    boot::RareType type{};
    engine::Sprite sprite;
    boot::SpellId spellId{};
    engine::Sprite materialForParticles;

    ENGINE_FIELDS(IndividualShardView, type, sprite, spellId, materialForParticles)
};

// Identified by type and kit together. FindView compares the type alone and would return the first
// kit listed, so GetBluePrintSprite does its own search.
struct BluePrintView {
    boot::GearType type{};
    boot::GearKitType kit{};
    engine::Sprite sprite;

    ENGINE_FIELDS(BluePrintView, type, kit, sprite)
};

// Has no type, so the config holds a single one instead of a list.
struct SkipitsView {
    engine::Sprite sprite;

    ENGINE_FIELDS(SkipitsView, sprite)
};

/// The first entry of that type, or null.
template <class View>
const View* FindView(const std::vector<View>& views, decltype(View::type) type) {
    // With two entries of one type, the earlier wins and the later is never returned. The pointer
    // leads into the vector, so it stops being valid when the vector grows or is destroyed.
    return engine::FindIf(views, [type](const View& view) { return view.type == type; });
}

/// The pictures of every kind of reward.
class RewardImagesConfig final : public engine::Asset {
public:
    // Needs a field called type like the other entries, since FindView reads it by that name.
    struct ProgressView {
        boot::ProgressType type{};
        engine::Sprite sprite;
        engine::Sprite materialForParticles;

        ENGINE_FIELDS(ProgressView, type, sprite, materialForParticles)
    };

    /// These four throw for a type without an entry.
    const ChestImages& FindChest(boot::ChestType type) const;
    const CurrencyView& GetCurrencyView(boot::CurrencyType type) const;
    const ShardView& GetShardView(boot::RareType type) const;
    const ProgressView& GetProgressView(boot::ProgressType type) const;
    /// Empty for a piece without an entry.
    engine::Sprite GetBluePrintSprite(boot::GearType type, boot::GearKitType kit) const;

    // Public, so a caller can search it with FindView and handle a missing chest itself, as the
    // task chest widget does.
    std::vector<ChestImages> chestViews;
    std::vector<CurrencyView> currencyViews;
    std::vector<ShardView> shardViews;
    std::vector<BluePrintView> bluePrints;
    std::vector<ProgressView> progressView;
    // One picture for all scrolls, whatever their spell.
    engine::Sprite scrollView;
    SkipitsView skipitsView;
    engine::Sprite materialForParticlesIndiShard;

    ENGINE_FIELDS(RewardImagesConfig, chestViews, currencyViews, shardViews, bluePrints, progressView,
                  scrollView, skipitsView, materialForParticlesIndiShard)
};

struct GearResourceImage {
    boot::GearResourceType type{};
    engine::Sprite sprite;

    ENGINE_FIELDS(GearResourceImage, type, sprite)
};

/// The icons of what a gear upgrade is paid with.
class GearResourceImagesConfig final : public engine::Asset {
public:
    // Has no getter of its own; the entries have a type field, so FindView works on this list too.
    std::vector<GearResourceImage> gearResourceImages;

    ENGINE_FIELDS(GearResourceImagesConfig, gearResourceImages)
};

}  // namespace rewards
