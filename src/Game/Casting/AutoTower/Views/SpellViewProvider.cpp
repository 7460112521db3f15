/*
 * Lends out spell views from pools kept by spell and, within a spell, by look. `GetPool` creates a
 * pool at the first request and finds it again afterwards. It throws when the config or the look
 * is missing, and the guard in `CreateOrGet` turns that into an empty link.
 */
#include "Game/Casting/AutoTower/Views/SpellViewProvider.h"

#include <fmt/format.h>

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Game/Casting/AutoTower/Configs/SpellCollectionConfig.h"

namespace casting {

namespace {

constexpr int TargetPoolSize = 5;
constexpr int MaxPoolSize = 10;

}  // namespace

ENGINE_REGISTER(SpellViewProvider)

engine::Ref<SpellView> SpellViewProvider::CreateOrGet(boot::SpellId spellId, engine::Vec3 position,
                                                      SpellVariant variant) {
    return engine::GuardedOr(nullptr,
                             [&] { return GetPool(spellId, variant).GetObject(position).As<SpellView>(); });
}

int SpellViewProvider::TakenCount() const {
    int count = 0;
    for (const auto& [spellId, pools] : _spellsObjectsPools) {
        // Sums over all spells: two views out for one and three for another give 5.
        count += pools.TakenCount();
    }
    return count;
}

common::ObjectsPool& SpellViewProvider::GetPool(boot::SpellId spellId, SpellVariant variant) {
    // Builds the entry only if the spell has none, so existing pools keep their views. If a lookup
    // below throws, the entry stays without a pool for this look, and the next request tries
    // again.
    Pools& pools = _spellsObjectsPools.try_emplace(spellId, TargetPoolSize, MaxPoolSize).first->second;
    if (common::ObjectsPool* pool = pools.Find(variant)) {
        return *pool;
    }
    const engine::Ref<SpellConfig> config = spellCollection->GetSpell(spellId);
    if (!config) {
        throw engine::ArgumentNullError("spellConfig", "SpellConfig is null: " + engine::EnumName(spellId));
    }
    // There is no fallback to `Default`: a look that the config does not list is an error.
    const auto* look =
        engine::FindIf(config->views, [&](const auto& view) { return view.variant == variant; });
    if (!look) {
        throw engine::ArgumentNullError(
            "view", fmt::format("No view template for {}, variant {}", engine::EnumName(spellId),
                                engine::EnumName(variant)));
    }
    return pools.Add(variant, look->view, spellsContainer);
}

}  // namespace casting
