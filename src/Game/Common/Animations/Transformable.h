#pragma once

#include <vector>

#include "Engine/Scene/Component.h"

namespace common {

class ITransformListener {
public:
    virtual ~ITransformListener() = default;

    virtual void OnTransformChanged(engine::Transform& newTransform) = 0;
};

/// Tells its listeners, each once, that another transform now stands for the object.
class Transformable final : public engine::Component {
public:
    void AddListener(engine::Ref<ITransformListener> listener);
    void RemoveListener(engine::Ref<ITransformListener> listener) { std::erase(_listeners, listener); }
    void TransformChanged(engine::Transform& newTransform);

private:
    std::vector<engine::Ref<ITransformListener>> _listeners;
};

}  // namespace common
