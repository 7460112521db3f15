#pragma once

#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Component.h"

namespace ui {
class Image;
}  // namespace ui

namespace flow {

/// The picture of one kind of enemy.
class EnemyIcon final : public engine::Component {
public:
    void Setup(const engine::Sprite& icon);

private:
    engine::Ref<ui::Image> imageField;

    ENGINE_FIELDS(EnemyIcon, imageField)
};

}  // namespace flow
