/*
 * Wraps an event name in a type of its own, with an explicit constructor so that a plain string
 * does not become a key unnoticed.
 */
#pragma once

#include <string>

namespace common {

/// The name of an analytics event.
struct EventKey {
    explicit EventKey(std::string value) : Value(std::move(value)) {}

    static EventKey MatchStart() { return EventKey("match_start"); }
    static EventKey MatchFinish() { return EventKey("match_finish"); }
    static EventKey LevelUp() { return EventKey("level_up"); }

    std::string ToString() const { return Value; }

    std::string Value;
};

}  // namespace common
