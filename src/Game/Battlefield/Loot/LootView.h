#pragma once

#include <optional>

#include "Game/Battlefield/Loot/Loot.h"
#include "Game/Common/Pools/PoolObject.h"

namespace battlefield {

class LootCounter;

/// A pooled picture of one drop on its way to the counter.
class LootView : public common::PoolObject {
public:
    void Setup(const battlefield::Loot& loot) { _loot = loot; }
    /// Empty once collected.
    const std::optional<battlefield::Loot>& Loot() const { return _loot; }

    /// Counts the loot and returns to the pool.
    void Collect();

    virtual void Animate() = 0;
    virtual void SetPosition(engine::Vec3 position) = 0;

protected:
    static engine::Ref<battlefield::LootCounter> LootCounter();

private:
    std::optional<battlefield::Loot> _loot;
};

}  // namespace battlefield
