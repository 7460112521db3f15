/*
 * Reads a machine's parameters from JSON and turns condition text into tests of their values.
 * Parameters keep the order in which they were read, and a condition resolves each name to an
 * index into that list when it is made. Holding is then a matter of indexing the span of values,
 * which has to follow the order of the list that the condition was parsed with.
 */
#include "Engine/Animation/AnimatorParameter.h"

#include <algorithm>
#include <cstdint>

#include <fmt/format.h>

#include "Engine/Assets/Reader.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Strings.h"

namespace engine {

void Codec<AnimatorParameters>::Read(const Reader& reader, AnimatorParameters& parameters) {
    for (const Json::Member& member : reader.Members()) {
        const Reader value = reader.Member(member);
        if (member.value.IsBool()) {
            parameters.push_back({member.name, ParameterType::Bool, value.Bool() ? 1.f : 0.f});
        } else if (member.value.IsNumber()) {
            // The default's own kind picks the type: 3 makes an Int and 2.5 a Float, though both
            // are stored as a float.
            const ParameterType type = member.value.IsInteger() ? ParameterType::Int : ParameterType::Float;
            parameters.push_back({member.name, type, value.Float()});
        } else if (member.value.IsString() && value.Text() == "trigger") {
            parameters.push_back({member.name, ParameterType::Trigger});
        } else {
            value.Fail("expected true, false, a number or \"trigger\"");
        }
    }
}

int ParameterId(std::string_view name) {
    // 32-bit FNV-1a.
    uint32_t hash = 2166136261u;
    for (const char c : name) {
        // Without the cast, a byte above 127 would be sign-extended where char is signed, and
        // would change the upper bits of the hash too.
        hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
    }
    return static_cast<int>(hash);
}

size_t IndexOfParameter(const AnimatorParameters& parameters, std::string_view name) {
    // Where a name is repeated, the first entry is the one found.
    const auto found = std::ranges::find(parameters, name, &AnimatorParameter::name);
    if (found == parameters.end()) {
        throw FormatError(fmt::format("there is no parameter \"{}\"", name));
    }
    return found - parameters.begin();
}

Condition::Condition(std::string_view text, const AnimatorParameters& parameters) {
    for (const std::string& part : Split(text, '&')) {
        // The two signs of "&&" have an empty part between them, which must not reach Parse as a
        // name.
        if (part.empty()) {
            continue;
        }
        const Term term = Parse(Trim(part), parameters);
        _terms.push_back(term);
        // LayerPlayback passes over an exit when one of these triggers was already used in the
        // same frame.
        if (parameters[term.parameter].type == ParameterType::Trigger) {
            _triggers.push_back(term.parameter);
        }
    }
}

bool Condition::Holds(std::span<const float> values) const {
    return std::ranges::all_of(_terms, [&](const Term& term) {
        const float value = values[term.parameter];
        switch (term.comparison) {
            case Comparison::Equal:
                return value == term.value;
            case Comparison::NotEqual:
                return value != term.value;
            case Comparison::Less:
                return value < term.value;
            case Comparison::Greater:
                return value > term.value;
        }
        return false;
    });
}

Condition::Term Condition::Parse(std::string_view text, const AnimatorParameters& parameters) {
    static constexpr std::pair<std::string_view, Comparison> Signs[] = {{"==", Comparison::Equal},
                                                                        {"!=", Comparison::NotEqual},
                                                                        {"<", Comparison::Less},
                                                                        {">", Comparison::Greater}};
    // "Variant == 2" is cut at the sign into the name "Variant" and the number 2. The signs come
    // before the test for a leading '!', so that "!=" is taken as a comparison.
    for (const auto& [sign, comparison] : Signs) {
        const size_t at = text.find(sign);
        if (at == std::string_view::npos) {
            continue;
        }
        const std::optional<float> value = ParseFloat(Trim(text.substr(at + sign.size())));
        if (!value) {
            throw FormatError(fmt::format("\"{}\" does not compare with a number", text));
        }
        return {IndexOfParameter(parameters, Trim(text.substr(0, at))), comparison, *value};
    }
    // A bare name asks for anything but 0, and a negated one for exactly 0: "!Idle" becomes Idle
    // == 0. The name has to follow the '!' directly, since it is not trimmed again.
    if (text.starts_with('!')) {
        return {IndexOfParameter(parameters, text.substr(1)), Comparison::Equal, 0};
    }
    return {IndexOfParameter(parameters, text), Comparison::NotEqual, 0};
}

}  // namespace engine
