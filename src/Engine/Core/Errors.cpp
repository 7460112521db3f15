/*
 * Words a bad argument's message: "x" with "Too long." gives "Too long. (parameter 'x')".
 */
#include "Engine/Core/Errors.h"

#include <fmt/format.h>

namespace engine {

ArgumentError::ArgumentError(std::string_view parameter, std::string_view message)
    : Error(fmt::format("{} (parameter '{}')", message, parameter)) {}

}  // namespace engine
