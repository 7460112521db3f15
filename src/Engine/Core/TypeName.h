#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// A type's name with its namespaces, as asset files write it: "battlefield::Enemy".
std::string QualifiedTypeName(const std::type_info& type);

/// A type's bare name, as logs write it: "Enemy".
std::string ShortTypeName(const std::type_info& type);

}  // namespace engine
