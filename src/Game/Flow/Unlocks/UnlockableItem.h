#pragma once

#include <vector>

#include "Engine/Scene/Component.h"
#include "Game/Boot/GameData/Enums/ProgressEnums.h"

namespace common {
class AbstractSwitcher;
}  // namespace common
namespace ui {
class Control;
}  // namespace ui

namespace flow {

/// A control that starts locked, until the `UnlockHandler` that lists it opens its item.
class UnlockableItem final : public engine::Component {
public:
    boot::UnlockItemType UnlockType() const { return unlockType; }

    void Lock() { SetUnlocked(false); }
    void Unlock() { SetUnlocked(true); }

private:
    void WhenCreated() override { Lock(); }
    void SetUnlocked(bool isUnlocked);

    boot::UnlockItemType unlockType = boot::UnlockItemType::Undefined;
    engine::OptionalRef<ui::Control> selectable;
    engine::OptionalRef<engine::SceneObject> lockView;
    std::vector<engine::Ref<common::AbstractSwitcher>> unlockSwitchers;  // the first look is the open one

    ENGINE_FIELDS(UnlockableItem, unlockType, selectable, lockView, unlockSwitchers)
};

/// Marks an object as belonging to an item, without locking it.
class Unlockable final : public engine::Component {
public:
    boot::UnlockItemType UnlockType() const { return unlockType; }

private:
    boot::UnlockItemType unlockType = boot::UnlockItemType::Undefined;

    ENGINE_FIELDS(Unlockable, unlockType)
};

}  // namespace flow
