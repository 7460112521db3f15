/*
 * Fills an object's fields from layers of JSON through a table of offsets and read functions, and
 * collects members for writing. Read searches the layers, gathers the errors of all fields and
 * throws them together at the end. It can also record where each value came from, and ReadFrom
 * replays that record into another object of the class without searching again.
 */
#include "Engine/Assets/FieldList.h"

#include <algorithm>
#include <ranges>

#include <fmt/format.h>

#include "Engine/Core/Checked.h"

namespace engine {

// Names and fields are matched by position, so the names must stand in the order of the values.
void FieldReader::Lister::Add(FieldNames names, std::initializer_list<Field> fields) {
    size_t index = 0;
    for (Field field : fields) {
        field.name = names[index++];
        this->fields.push_back(field);
    }
}

void FieldReader::Read(std::span<const Reader> layers, std::string_view ignored,
                       std::vector<Source>* found) const {
    LoadErrors errors;
    for (const Reader& layer : layers) {
        RefuseUnknown(layer, ignored, errors);
    }
    std::vector<Source> sources;  // kept only for a caller that asks
    for (size_t field = 0; field < _fields->size(); ++field) {
        const std::string_view name = (*_fields)[field].name;
        // Searched from the back, so the last layer that has the name wins. This holds even if its
        // value is null: earlier layers are not asked then.
        const auto latest = std::find_if(layers.rbegin(), layers.rend(),
                                         [&](const Reader& layer) { return layer.Has(name); });
        if (latest != layers.rend()) {
            const Json::Member& member =
                *FindIf(latest->Members(), [&](const Json::Member& each) { return each.name == name; });
            const Reader value = latest->Member(member);
            // A strict layer passes null on to the codec, which may accept it, as that of an
            // optional does. A tolerant one leaves the field as it was and notes a fault.
            if (value.IsStrict() || !value.Value().IsNull()) {
                const Field& read = (*_fields)[field];
                errors.Try([&] { read.read(value, Address(read)); });
                if (found) {
                    // Turns the reverse iterator into a forward index: of three layers, a hit in
                    // the last is 3 from rend and gives 2, a hit in the first gives 0.
                    sources.push_back({field, static_cast<size_t>(layers.rend() - latest) - 1, &member,
                                       read.copier ? read.copier->keep(Address(read)) : nullptr});
                }
            } else {
                value.AddFault(ReadFault::Kind::Unstated);
            }
        } else if ((*_fields)[field].isRequired && layers.back().IsStrict()) {
            errors.Add(layers.back().Describe(fmt::format("the link '{}' is required", name)));
        } else if (!layers.empty()) {
            layers.back().AddMissing(name);
        }
    }
    // Throws before the sources are handed over, so a failed read leaves the caller's list as it
    // was.
    errors.ThrowIfAny();
    if (found) {
        *found = std::move(sources);
    }
}

// Sources point at members by address, so the JSON behind the layers must still be alive and
// unmoved.
void FieldReader::ReadFrom(std::span<const Reader> layers, std::span<const Source> sources) const {
    LoadErrors errors;
    for (const Source& source : sources) {
        const Field& field = At(*_fields, static_cast<int64_t>(source.field));
        if (source.value && field.copier) {
            field.copier->restore(source.value.get(), Address(field));
            continue;
        }
        const Reader& layer = At(layers, static_cast<int64_t>(source.layer));
        errors.Try([&] { field.read(layer.Member(*source.member), Address(field)); });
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
        if (member.name != ignored && !FindIf(*_fields, isNamed)) {
            std::string known;
            for (const Field& field : *_fields) {
                known += fmt::format("{}{}", known.empty() ? "" : ", ", field.name);
            }
            errors.Add(layer.Member(member).Describe(fmt::format("unknown field; there are: {}", known)));
        } else if (layer.Value().Find(member.name) != &member.value) {
            // Find gives one member for a name, so of two alike the other has a different address
            // and is reported.
            errors.Add(layer.Member(member).Describe("given twice"));
        }
    }
}

void FieldWriter::Add(std::string_view name, Json value) {
    // An empty optional is written as null, for example, and so leaves no member at all.
    if (!value.IsNull()) {
        _members.push_back({std::string(name), std::move(value)});
    }
}

}  // namespace engine
