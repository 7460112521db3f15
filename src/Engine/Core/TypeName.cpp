/*
 * Demangles type names through the C++ ABI and trims them for display.
 */
#include "Engine/Core/TypeName.h"

#include <cstdlib>
#include <memory>
#include <string_view>

#include <cxxabi.h>

namespace engine {

std::string QualifiedTypeName(const std::type_info& type) {
    // The demangled buffer comes from `malloc`, hence `free`; it is null on failure, and the raw
    // name serves instead.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = readable ? readable.get() : type.name();
    constexpr std::string_view Anonymous = "(anonymous namespace)::";
    for (size_t at = name.find(Anonymous); at != std::string::npos; at = name.find(Anonymous)) {
        name.erase(at, Anonymous.size());
    }
    return name;
}

std::string ShortTypeName(const std::type_info& type) {
    std::string name = QualifiedTypeName(type);
    // Template arguments go first, as their colons would mislead `rfind`:
    // "engine::Ref<game::Enemy>" becomes "Ref".
    name = name.substr(0, name.find('<'));
    return name.substr(name.rfind(':') + 1);
}

}  // namespace engine
