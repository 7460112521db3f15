/*
 * Turns markup into a flat list of characters that each carry their whole look. The parser cuts
 * the markup at angle brackets, and a tag either changes the current look, adds a character or is
 * refused and kept as text. Links and sprites go into side lists, and characters refer to them by
 * index. `Plain` shares `Append` with the parser but skips the tags.
 */
#include "Engine/Text/RichText.h"

#include <algorithm>
#include <utility>

#include "Engine/Core/Strings.h"

namespace engine {
namespace {

// The Unicode object replacement character, which stands in for a sprite so that it takes one
// place in the text.
constexpr char32_t ObjectCharacter = 0xFFFC;

/// Appends the characters of `text` in the given look. Tabs become spaces; other control codes are dropped.
void Append(RichText& target, std::string_view text, RichCharacter look) {
    for (const char32_t code : DecodeUtf8(text)) {
        look.code = code == U'\t' ? U' ' : code;
        if (look.code >= U' ' || look.IsBreak()) {
            target.characters.push_back(look);
        }
    }
}

/// Takes `name=value` or `name="value"` off the front of a tag, if it is there.
std::optional<std::string_view> TakeAttribute(std::string_view& tag, std::string_view name) {
    if (!tag.starts_with(name) || !tag.substr(name.size()).starts_with('=')) {
        return std::nullopt;
    }
    std::string_view rest = tag.substr(name.size() + 1);
    const bool quoted = rest.starts_with('"');
    rest.remove_prefix(quoted ? 1 : 0);
    // Without a closing quote or space the value runs to the end of the tag. From `sprite="a"
    // index=1` this returns `a` and leaves `index=1`; a tag without the attribute stays untouched.
    const auto end = std::min(rest.find(quoted ? '"' : ' '), rest.size());
    tag = rest.substr(std::min(rest.find_first_not_of(' ', end + 1), rest.size()));
    return rest.substr(0, end);
}

class Parser {
public:
    RichText Parse(std::string_view markup) {
        while (!markup.empty()) {
            // The search starts at 1, so every round takes at least one character and the loop
            // ends. In `a<b<c>` the pieces are `a`, `<b` and then `<c>`, which is tried as a tag.
            const auto next = std::min(markup.find_first_of("<>", 1), markup.size());
            const bool isTag = markup.starts_with('<') && markup.substr(next).starts_with('>');
            if (isTag && Apply(markup.substr(1, next - 1))) {
                markup.remove_prefix(next + 1);
            } else {
                Append(_text, markup.substr(0, next), _look);
                markup.remove_prefix(next);
            }
        }
        return std::move(_text);
    }

private:
    // False means that the tag was not understood and nothing has changed, so the caller can still
    // print it as text.
    bool Apply(std::string_view tag) {
        if (tag == "br") {
            Append(_text, "\n", _look);
        } else if (tag == "b" || tag == "/b") {
            _look.bold = tag == "b";
        } else if (tag == "u" || tag == "/u") {
            _look.underline = tag == "u";
        } else if (tag == "/link") {
            _look.link = RichCharacter::None;
        } else if (tag == "/color") {
            PopColor();
        } else if (const auto link = TakeAttribute(tag, "link")) {
            _look.link = static_cast<int>(_text.links.size());
            _text.links.emplace_back(*link);
        } else if (const auto sheet = TakeAttribute(tag, "sprite")) {
            return AddSprite(*sheet, tag);
        } else {
            // The short form `<#RRGGBB>` has no name, so the whole tag is tried as the colour.
            const auto value = TakeAttribute(tag, "color");
            return PushColor(value.value_or(tag));
        }
        return true;
    }

    bool PushColor(std::string_view hex) {
        const auto color = hex.starts_with('#') ? Color::Parse(hex) : std::nullopt;
        if (color) {
            // The colour outside is kept even when it is unset, so closing the outermost tag
            // brings back the default look.
            _outerColors.push_back(std::exchange(_look.color, color));
        }
        return color.has_value();
    }

    void PopColor() {
        if (!_outerColors.empty()) {
            _look.color = _outerColors.back();
            _outerColors.pop_back();
        }
    }

    // Attributes are taken in a fixed order, index before color. The other way round `index` is
    // left over, and the whole tag becomes text. Everything is checked before the lists are
    // touched.
    bool AddSprite(std::string_view sheet, std::string_view attributes) {
        const auto index = ParseInt(TakeAttribute(attributes, "index").value_or("0"));
        const auto tint = Color::Parse(TakeAttribute(attributes, "color").value_or("#FFFFFF"));
        if (!index || !tint || !attributes.empty()) {
            return false;
        }
        // The index is the size of the list before the sprite is added below. A sprite keeps the
        // current link, but takes its tint from its own tag and not from the colour tags around
        // it.
        _text.characters.push_back({.code = ObjectCharacter,
                                    .color = tint,
                                    .link = _look.link,
                                    .sprite = static_cast<int>(_text.sprites.size())});
        _text.sprites.push_back({.sheet = std::string(sheet), .index = *index});
        return true;
    }

    RichText _text;
    RichCharacter _look;
    std::vector<std::optional<Color>> _outerColors;
};

}  // namespace

RichText RichText::Parse(std::string_view markup) {
    return Parser().Parse(markup);
}

RichText RichText::Plain(std::string_view text) {
    RichText plain;
    Append(plain, text, {});
    return plain;
}

std::string RichText::VisibleText() const {
    std::u32string visible;
    for (const RichCharacter& character : characters) {
        if (!character.IsSprite()) {
            visible += character.code;
        }
    }
    return EncodeUtf8(visible);
}

std::string RichText::ColorDigits(const Color& color) {
    std::string digits = color.ToHex().substr(1);
    // An opaque FF8000 becomes FF8000FF, while a form that already has eight digits stays as it
    // is.
    digits.resize(8, 'F');  // the hex form leaves out an opaque alpha
    return digits;
}

}  // namespace engine
