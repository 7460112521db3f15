#include "Engine/Core/Object.h"

namespace engine {

Object::~Object() {
    _watch.Expire();
}

void Object::MarkDestroyed() {
    GetWatch();
    _watch.Expire();
}

}  // namespace engine
