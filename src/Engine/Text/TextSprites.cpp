/*
 * Looks up the picture of each inline sprite and writes its aspect back into the text. Call
 * `Resolve` before the text is shaped, since shaping turns the aspect into an advance.
 */
#include "Engine/Text/TextSprites.h"

#include <fmt/format.h>

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Assets/Register.h"
#include "Engine/Core/Log.h"

namespace engine {

ENGINE_REGISTER(TextSprites)

std::vector<Sprite> TextSprites::Resolve(RichText& text) {
    std::vector<Sprite> pictures;
    for (InlineSprite& sprite : text.sprites) {
        // Missing pictures are added too, which keeps the result in step with `text.sprites`. The
        // reference holds until the next one is added.
        const Sprite& picture =
            pictures.emplace_back(LoadAsset<TextSprites>("text-sprites.json")->Find(sprite));
        if (picture) {
            sprite.aspect = picture.Size().x / picture.Size().y;
        } else {
            Log::Error(
                fmt::format("There is no text sprite {} in the sheet \"{}\"", sprite.index, sprite.sheet));
        }
    }
    return pictures;
}

Sprite TextSprites::Find(const InlineSprite& wanted) const {
    const std::vector<Sprite>* sheet = sheets.Find(wanted.sheet);
    // An unknown sheet or an index outside it gives an empty sprite.
    const bool exists = sheet && wanted.index >= 0 && wanted.index < std::ssize(*sheet);
    return exists ? (*sheet)[wanted.index] : Sprite();
}

}  // namespace engine
