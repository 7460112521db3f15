/*
 * Plain messages go to the engine log at info level, while a game event leaves its short type name
 * without its field values.
 */
#include "Game/Common/LoggerSystem/ConsoleLogOutput.h"

#include "Game/Common/LoggerSystem/Logger.h"

namespace common {

void ConsoleLogOutput::Log(const std::string& message) {
    engine::Log::Info(message);
}

void ConsoleLogOutput::LogGameEvent(const IGameEvent& gameEvent) {
    Logger::LogDebug("ConsoleLogOutput", " " + engine::ShortTypeName(typeid(gameEvent)));
}

}  // namespace common
