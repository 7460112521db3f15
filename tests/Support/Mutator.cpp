/*
 * Spoils valid input in two ways: Bytes damages raw text, which tests a parser, while Values walks
 * a JSON tree and changes its content, which tests the code behind the parser. Both draw from the
 * one generator seeded with the round, so the same calls in the same order give the same damage.
 */
#include "Support/Mutator.h"

#include <climits>
#include <cstdlib>

namespace support {

using engine::Json;

int Mutator::Rounds(int usual) {
    const char* factor = std::getenv("WARDKEEP_FUZZ");
    // With the variable at 5, 40 usual rounds become 200. Text that is not a number reads as 0 and
    // leaves no rounds.
    return usual * (factor ? std::atoi(factor) : 1);
}

std::string Mutator::Bytes(std::string text) {
    // Besides markup and JSON signs, these hold a byte that is invalid in UTF-8, the first half of
    // a four-byte character, an integer too big for 32 bits and a number too big for a float.
    constexpr std::string_view Scraps[] = {"\t", "\n", "<", ">", "</",   "=",        "\"",          "#",
                                           "-",  ",",  "{", "[", "\xff", "\xf0\x9f", "99999999999", "1e39"};
    for (int changes = _random.Range(1, 6); changes > 0; --changes) {
        // May be the very end of the text, where erasing removes nothing and replacing appends.
        const int at = _random.Range(0, engine::Count(text) + 1);
        const int length = _random.Range(0, 12);
        switch (_random.Range(0, 4)) {
            case 0:
                text.erase(at, length);
                break;
            case 1:
                text.insert(at, text.substr(_random.Range(0, engine::Count(text)), length));
                break;
            case 2:
                text.replace(at, 1, 1, static_cast<char>(_random.Range(0, 256)));
                break;
            default:
                text.insert(at, _random.Pick(Scraps));
        }
    }
    return text;
}

Json Mutator::Values(const Json& json, int odds) {
    if (json.IsObject()) {
        Json::Members members;
        for (const auto& [name, value] : json.AsObject()) {
            // Members are lost a quarter as often as plain values are replaced: with `odds` of 5,
            // about one in 20 against one in 5.
            if (_random.Range(0, 4 * odds) > 0) {
                members.push_back({name, Values(value, odds)});
            }
        }
        return members;
    }
    if (json.IsArray()) {
        Json::Array items;
        for (const Json& item : json.AsArray()) {
            // Mostly one copy; about once in `odds` the item is dropped, kept or doubled. Both
            // copies of a doubled item carry the same damage.
            const int copies = _random.Range(0, odds) > 0 ? 1 : _random.Range(0, 3);
            items.insert(items.end(), copies, Values(item, odds));
        }
        return Json(std::move(items));
    }
    return _random.Range(0, odds) > 0 ? json : Extreme(json);
}

Json Mutator::Extreme(const Json& like) {
    if (like.IsBool()) {
        return !like.AsBool();
    }
    if (like.IsString()) {
        constexpr std::array Texts{"", "nonsense", "<b>{0}", "-1"};
        return _random.Pick(Texts);
    }
    // Numbers beyond the range of int get 64-bit extremes; smaller ones, fractions and null fall
    // through to the int values below.
    if (like.IsInteger() && like.AsInteger() > INT_MAX) {
        return _random.Pick(std::array{INT64_MIN, INT64_MAX, int64_t{0}});
    }
    return _random.Pick(std::array{0, -1, 1, 7, 99, 100'000, INT_MAX, INT_MIN});
}

}  // namespace support
