/*
 * Passes game events on to AnalyticsEventProcessor, asking anew for each one whether
 * AnalyticsObject is initialized; plain messages are ignored.
 */
#include "Game/Common/LoggerSystem/AnalyticsLogOutput.h"

#include "Game/Boot/Analytics/AnalyticsObject.h"
#include "Game/Common/LoggerSystem/AnalyticsEventProcessor.h"

namespace common {

void AnalyticsLogOutput::LogGameEvent(const IGameEvent& gameEvent) {
    if (boot::AnalyticsObject::Initialized()) {
        AnalyticsEventProcessor::Process(gameEvent);
    }
}

}  // namespace common
