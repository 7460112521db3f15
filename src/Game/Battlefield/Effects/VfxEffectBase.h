#pragma once

#include "Game/Common/Pools/PoolObject.h"

namespace battlefield {

/// The base of every visual that the `EffectProvider` hands out.
class VfxEffectBase : public common::DefaultParentPoolObject {
protected:
    VfxEffectBase() = default;
};

}  // namespace battlefield
