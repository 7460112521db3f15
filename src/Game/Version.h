#pragma once

#include <string_view>

namespace game {

/// The version that the player, the saves and the reports see.
std::string_view Version();

}  // namespace game
