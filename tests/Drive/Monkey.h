#pragma once

namespace drive {

class Driver;

/// A player with no idea what they are doing: so many random taps and drags, mostly on controls.
void PlayMonkey(Driver& driver, int touches);

}  // namespace drive
