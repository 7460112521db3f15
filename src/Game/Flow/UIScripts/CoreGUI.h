#pragma once

#include <vector>

#include "Engine/Scene/Component.h"

namespace ui {
class Container;
}  // namespace ui

namespace flow {

/// Shows and hides the match interface as a whole. Each routine lasts as long as the slowest container takes.
class CoreGUI final : public engine::Component {
public:
    engine::RoutineHandle Show() { return Start(ShowRoutine()); }
    engine::RoutineHandle Hide() { return Start(HideRoutine()); }

    engine::Routine ShowRoutine() { return SetShown(true); }
    engine::Routine HideRoutine() { return SetShown(false); }

private:
    engine::Routine SetShown(bool shown);

    std::vector<engine::Ref<ui::Container>> showContainers;

    ENGINE_FIELDS(CoreGUI, showContainers)
};

}  // namespace flow
