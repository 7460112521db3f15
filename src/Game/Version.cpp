/*
 * Holds the game's version as a literal, valid for the whole run.
 */
#include "Game/Version.h"

namespace game {

std::string_view Version() {
    return "0.1.0";
}

}  // namespace game
