#pragma once

namespace common {

class IGameEvent;

/// Turns a game event into its call of the analytics service. The names and keys are the service's wire
/// format.
class AnalyticsEventProcessor {
public:
    /// A kind of record that analytics does not know is not sent.
    static void Process(const IGameEvent& gameEvent);
};

}  // namespace common
