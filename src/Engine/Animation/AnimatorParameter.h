#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Assets/Fields.h"

namespace engine {

enum class ParameterType { Bool, Int, Float, Trigger };

/// A named value through which code steers a state machine.
struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Bool;
    float value = 0;  // at the start; 0 or 1 for a bool or a trigger
};

using AnimatorParameters = std::vector<AnimatorParameter>;

/// An object of default values, whose kinds give the types.
template <>
struct Codec<AnimatorParameters> {
    static void Read(const Reader& reader, AnimatorParameters& parameters);
};

/// A name as a number, the same in every run, for code that would rather look a parameter up once.
int ParameterId(std::string_view name);

/// Throws `FormatError` when there is no such parameter.
size_t IndexOfParameter(const AnimatorParameters& parameters, std::string_view name);

/// A test of parameters, like "Attack && !Idle && Variant == 2". An empty one always holds.
class Condition {
public:
    Condition() = default;
    /// Throws `FormatError`.
    Condition(std::string_view text, const AnimatorParameters& parameters);

    /// `values` has one for each of the parameters that it was made with.
    bool Holds(std::span<const float> values) const;

    /// The indexes of the triggers that it asks for.
    const std::vector<size_t>& Triggers() const { return _triggers; }

private:
    enum class Comparison { Equal, NotEqual, Less, Greater };

    struct Term {
        size_t parameter;
        Comparison comparison;
        float value;
    };

    static Term Parse(std::string_view text, const AnimatorParameters& parameters);

    std::vector<Term> _terms;
    std::vector<size_t> _triggers;
};

}  // namespace engine
