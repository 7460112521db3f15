/*
 * Formats and logs a thousand debug lines in every frame. Each string is built before the logger
 * is called, so formatting always costs time.
 */
#include "Game/DevelopmentTools/TestComponents/MakeMeSlow.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Format.h"
#include "Game/Common/LoggerSystem/Logger.h"

namespace devtools {

ENGINE_REGISTER(MakeMeSlow)

void MakeMeSlow::Update() {
    constexpr int LinesPerFrame = 1000;
    for (int line = 0; line < LinesPerFrame; ++line) {
        common::Logger::LogDebug(this, engine::Format("Slow: {0}", line));
    }
}

}  // namespace devtools
