#pragma once

#include "Game/Boot/GameData/Enums/SpellEnums.h"
#include "Game/Casting/AutoTower/Views/SpellView.h"
#include "Game/Casting/Spells/SpellVariant.h"
#include "Game/Common/Pools/ObjectsPool.h"

namespace casting {

class SpellCollectionConfig;

/// Hands out the pooled views that the spells' configs list.
class SpellViewProvider final : public engine::Component {
public:
    /// An empty link, logged, when the spell has no view of that look.
    engine::Ref<SpellView> CreateOrGet(boot::SpellId spellId, engine::Vec3 position, SpellVariant variant);

    /// How many views are out of their pools.
    int TakenCount() const;

private:
    using Pools = common::KeyedPools<SpellVariant>;

    common::ObjectsPool& GetPool(boot::SpellId spellId, SpellVariant variant);

    engine::Ref<SpellCollectionConfig> spellCollection;
    engine::Ref<engine::SceneObject> spellsContainer;
    std::unordered_map<boot::SpellId, Pools> _spellsObjectsPools;

    ENGINE_FIELDS(SpellViewProvider, spellCollection, spellsContainer)
};

}  // namespace casting
