/*
 * Brings a pooled object home, whether it was asked to return or was merely switched off. Both
 * ways meet in ReturnToPool, where the taken flag lets one loan cause one release.
 */
#include "Game/Common/Pools/PoolObject.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Game/Common/LoggerSystem/Logger.h"
#include "Game/Common/Pools/ObjectsPool.h"

namespace common {

ENGINE_REGISTER(PoolObject, &PoolObject::ReturnToPool)
ENGINE_REGISTER(UIPoolObject)
ENGINE_REGISTER(DefaultParentPoolObject)

void PoolObject::SetPool(engine::Ref<ObjectsPool> pool) {
    if (!engine::Guarded([&] { _pool = engine::Require(pool, "pool"); })) {
        Owner().Destroy();
    }
}

void PoolObject::ReturnToPool() {
    // The flag is cleared as it is read, so a repeated call ends here.
    if (!std::exchange(_isActive, false)) {
        return;
    }
    try {
        engine::Require(_pool, "_pool").ReleaseObject(this);
    } catch (const std::exception& error) {
        Logger::LogError(this, "Failed to return object to pool: " + Owner().Name());
        Logger::LogException(error);
        Owner().Destroy();
    }
}

void PoolObject::WhenDisabled() {
    // Guarded apart from the return, so that an error in a subclass's hook cannot keep the object
    // out of its pool.
    engine::Guarded([this] { WhenSwitchedOff(); });
    if (_isActive) {
        WillDisable();
    }
}

void UIPoolObject::WillDisable() {
    if (autoReturnToPoolWhenDisable) {
        ReturnToPool();
    }
}

}  // namespace common
