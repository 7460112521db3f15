#pragma once

#include <vector>

#include "Engine/Core/Ref.h"

namespace battlefield {
class Enemy;
}

namespace casting {

/// Enemies found, aimed at or hit. One that is kept over a frame may hold links to enemies that are gone.
using EnemyList = std::vector<engine::Ref<battlefield::Enemy>>;

}  // namespace casting
