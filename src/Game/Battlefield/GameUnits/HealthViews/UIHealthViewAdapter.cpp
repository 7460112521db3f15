/*
 * Borrows a bar from the holder on Show, passes health changes on to it and gives it back on Hide.
 * Without a bar, Refresh does nothing.
 */
#include "Game/Battlefield/GameUnits/HealthViews/UIHealthViewAdapter.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Log.h"
#include "Game/Battlefield/GameUnits/HealthViews/UIHealthHolder.h"
#include "Game/Boot/Initializations/CoreGameContext.h"

namespace battlefield {

ENGINE_REGISTER(UIHealthViewAdapter)

void UIHealthViewAdapter::Show() {
    // A bar already held ends the call here, since Register throws for an adapter that has one.
    if (forceDisableHpBar || _healthBar) {
        return;
    }
    engine::Guarded([this] {
        _holder = boot::CoreGameContext::Instance()->UIHealthHolder();
        _healthBar = _holder ? _holder->Register(*this) : nullptr;
        if (_healthBar) {
            // The maximum reaches the bar only here, so Setup has to come before Show.
            _healthBar->Setup(_maxHealth);
        }
    });
}

void UIHealthViewAdapter::Hide() {
    if (_holder) {
        _holder->Unregister(*this);
    }
    _healthBar = nullptr;
}

void UIHealthViewAdapter::Refresh(int currentHealth, int /*previousHealth*/) {
    if (_healthBar) {
        engine::Guarded([&] { _healthBar->Refresh(currentHealth); });
    }
}

}  // namespace battlefield
