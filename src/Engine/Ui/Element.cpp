/*
 * Lets an element take touches within its plain rectangle, if it takes them at all, and fills that
 * rectangle for a Solid.
 */
#include "Engine/Ui/Element.h"

#include "Engine/Assets/Register.h"
#include "Engine/Ui/Painter.h"

namespace ui {

ENGINE_REGISTER(Solid)

bool Element::IsHit(engine::Vec2 localPoint) const {
    return takesTouches && GetRect().LocalRect().Contains(localPoint);
}

void Solid::Draw(Painter& painter) {
    painter.FillRect(GetRect().LocalRect(), GetColor());
}

}  // namespace ui
