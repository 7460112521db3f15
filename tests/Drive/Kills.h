#pragma once

#include <functional>

namespace drive {

class Driver;

/// Sets a new driver up, launches the game and plays. It must play the same every time.
using Session = std::function<void(Driver& driver)>;

/// Plays the session to its end, noting what the player owns in every frame. Then plays it `kills` times
/// more, each in a process that is killed at a random moment, and starts the game on what that left behind.
///
/// Throws `Failure` unless the game comes up without an error, and the player owns exactly what he did at
/// some time in the two seconds before the kill, between two actions and never in the middle of one.
/// An action ends with the next touch that input delivers. A task section start counts by what the game makes
/// of it on loading: if that starts the section anew, its value does not matter.
void PlayWithKills(const Session& session, int kills);

}  // namespace drive
