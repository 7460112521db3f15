#pragma once

#include <string>
#include <vector>

namespace engine {

/// Loads every shipped JSON file, builds every scene, template and style without running them, and returns a
/// line for each error. A file that is only a part of others may link to objects around it.
std::vector<std::string> CheckAssets();

}  // namespace engine
