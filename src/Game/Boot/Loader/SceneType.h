#pragma once

#include "Engine/Core/Enum.h"

namespace boot {

/// The game's scenes; a value is the scene's build index. Developer scenes follow from 4.
enum class SceneType { Loader = 0, Meta = 1, TutorialCore = 2, Core = 3 };
ENGINE_ENUM(SceneType, Loader, Meta, TutorialCore, Core)

enum class SceneEventType { StartLoading = 0, Loaded = 1 };
ENGINE_ENUM(SceneEventType, StartLoading, Loaded)

}  // namespace boot
