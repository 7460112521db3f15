#pragma once

#include "Engine/Scene/Component.h"

namespace devtools {

/// Marks the tools object of a staged match, for the creative start-up steps to link to.
class DebugCreativeTools final : public engine::Component {};

}  // namespace devtools
