#pragma once

#include "Game/Flow/UIScripts/Navigation/TabNotification.h"

namespace store {
class StoreController;
}  // namespace store
namespace ui {
class Control;
}  // namespace ui

namespace flow {

/// Counts what the store gives for free right now, once its tab is open.
class ShopTabNotification final : public TabNotification {
public:
    void UpdateCount();
    void EnableNotification(bool isActive) { isActive ? Show() : Hide(); }

private:
    void WhenCreated() override;
    void FirstUpdate() override { Start(CountOnceUnlocked()); }
    engine::Routine CountOnceUnlocked();

    engine::Ref<store::StoreController> storeController;
    engine::Ref<ui::Control> selectable;

    ENGINE_FIELDS(ShopTabNotification, storeController, selectable)
};

}  // namespace flow
