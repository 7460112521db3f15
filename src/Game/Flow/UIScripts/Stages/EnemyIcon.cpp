/*
 * Hands the sprite it is given to one image, replacing the previous picture.
 */
#include "Game/Flow/UIScripts/Stages/EnemyIcon.h"

#include "Engine/Assets/Register.h"
#include "Engine/Ui/Image.h"

namespace flow {

ENGINE_REGISTER(EnemyIcon)

void EnemyIcon::Setup(const engine::Sprite& icon) {
    imageField->SetSprite(icon);
}

}  // namespace flow
