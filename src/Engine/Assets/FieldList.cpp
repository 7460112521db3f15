#include "Engine/Assets/FieldList.h"

#include <algorithm>
#include <ranges>

#include <fmt/format.h>

#include "Engine/Core/Checked.h"

namespace engine {
namespace {

std::string_view TakeName(std::string_view& names) {
    const std::string_view name = names.substr(0, names.find(','));
    names.remove_prefix(std::min(names.find_first_not_of(", ", name.size()), names.size()));
    return name;
}

}  // namespace

void FieldReader::Add(std::string_view names, std::initializer_list<Field> fields) {
    for (Field field : fields) {
        field.name = TakeName(names);
        _fields.push_back(field);
    }
}

void FieldReader::Read(std::span<const Reader> layers, std::string_view ignored) const {
    LoadErrors errors;
    for (const Reader& layer : layers) {
        RefuseUnknown(layer, ignored, errors);
    }
    for (const Field& field : _fields) {
        const auto latest = std::find_if(layers.rbegin(), layers.rend(),
                                         [&](const Reader& layer) { return layer.Has(field.name); });
        if (latest != layers.rend()) {
            const Reader value = latest->Member(field.name);
            if (value.IsStrict() || !value.Value().IsNull()) {
                errors.Try([&] { field.read(value, field.address); });
            }
        } else if (field.isRequired && layers.back().IsStrict()) {
            errors.Add(layers.back().Describe(fmt::format("the link '{}' is required", field.name)));
        }
    }
    errors.ThrowIfAny();
}

void FieldReader::RefuseUnknown(const Reader& layer, std::string_view ignored, LoadErrors& errors) const {
    const Json::Members& members = layer.Members();
    if (!layer.IsStrict()) {
        return;
    }
    for (const Json::Member& member : members) {
        const auto isNamed = [&](const Field& field) { return field.name == member.name; };
        if (member.name != ignored && !FindIf(_fields, isNamed)) {
            std::string known;
            for (const Field& field : _fields) {
                known += fmt::format("{}{}", known.empty() ? "" : ", ", field.name);
            }
            errors.Add(layer.Member(member).Describe(fmt::format("unknown field; there are: {}", known)));
        } else if (layer.Value().Find(member.name) != &member.value) {
            errors.Add(layer.Member(member).Describe("given twice"));
        }
    }
}

void FieldWriter::Add(std::string_view& names, Json value) {
    const std::string_view name = TakeName(names);
    if (!value.IsNull()) {
        _members.push_back({std::string(name), std::move(value)});
    }
}

}  // namespace engine
