/*
 * Throws the error for `At`, giving the index and the list's size.
 */
#include "Engine/Core/Checked.h"

#include <fmt/format.h>

namespace engine::detail {

void ThrowBadIndex(int64_t index, size_t size) {
    throw IndexOutOfRangeError(fmt::format("Index {} is outside a list of {}.", index, size));
}

}  // namespace engine::detail
