#pragma once

#include "Game/Casting/AutoTower/Views/SpellView.h"

namespace legacy {

/// The base of the views that follow the finger.
class DragSpellView : public casting::SpellView {
public:
    virtual void Show() = 0;
    /// Ends when the view may return to its pool.
    virtual engine::Routine Hide() = 0;
};

}  // namespace legacy
