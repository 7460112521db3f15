/// The sheets of pictures that sprite tags name, from `text-sprites.json`.
#pragma once

#include <string>
#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Core/OrderedMap.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Text/RichText.h"

namespace engine {

class TextSprites final : public Asset {
public:
    /// The picture of each of the text's sprites, whose `aspect` it sets. An unknown one is logged and empty.
    static std::vector<Sprite> Resolve(RichText& text);

private:
    Sprite Find(const InlineSprite& wanted) const;

    OrderedMap<std::string, std::vector<Sprite>> sheets;

    ENGINE_FIELDS(TextSprites, sheets)
};

}  // namespace engine
