// Switchers with a look for each value of an enum. JSON needs a class of its own for each enum:
//
//     class RarityColorSwitcher final : public common::ColorEnumSwitcher<boot::RareType> {};
#pragma once

#include <vector>

#include "Engine/Ui/Image.h"

namespace common {

template <class T>
class EnumSwitcher : public engine::Component {
public:
    virtual void SetState(T state) = 0;

    /// A note for the owner; `SetState` does not change it.
    T Current() const { return _current; }
    void SetCurrent(T state) { _current = state; }

private:
    T _current{};
};

/// Pairs each state with a look of type `V`, and visits every pair on each switch.
template <class T, class V, class Base = EnumSwitcher<T>>
class AbstractSelectEnumSwitcher : public Base {
public:
    struct StatePair {
        V object;
        T state{};

        ENGINE_FIELDS(StatePair, object, state)
    };

    void SetState(T state) override {
        bool isFound = false;
        for (const StatePair& pair : pairs) {
            if (pair.state == state) {
                isFound = true;
                SetStateAction(pair);
            } else {
                UnSetStateAction(pair);
            }
        }
        if (!isFound) {
            NotFound(state);
        }
    }

protected:
    virtual void SetStateAction(const StatePair& selectedPair) = 0;
    virtual void UnSetStateAction(const StatePair& /*selectedPair*/) {}
    virtual void NotFound(T /*state*/) {}

    std::vector<StatePair> pairs;

    ENGINE_FIELDS(AbstractSelectEnumSwitcher, pairs)
};

template <class T>
class BehaviourEnumSwitcher : public AbstractSelectEnumSwitcher<T, engine::Ref<engine::Component>> {
    using StatePair = typename BehaviourEnumSwitcher::AbstractSelectEnumSwitcher::StatePair;

    void SetStateAction(const StatePair& pair) override { pair.object->SetEnabled(true); }
    void UnSetStateAction(const StatePair& pair) override { pair.object->SetEnabled(false); }
};

template <class T, class Base = EnumSwitcher<T>>
class ColorEnumSwitcher : public AbstractSelectEnumSwitcher<T, engine::Color, Base> {
    using StatePair = typename ColorEnumSwitcher::AbstractSelectEnumSwitcher::StatePair;

    void SetStateAction(const StatePair& pair) override { graphic->SetColor(pair.object); }

    engine::Ref<ui::Element> graphic;

    ENGINE_FIELDS(ColorEnumSwitcher, graphic)
};

template <class T, class Base = EnumSwitcher<T>>
class ImageEnumSwitcher : public AbstractSelectEnumSwitcher<T, engine::Sprite, Base> {
    using StatePair = typename ImageEnumSwitcher::AbstractSelectEnumSwitcher::StatePair;

    void SetStateAction(const StatePair& pair) override { image->SetSprite(pair.object); }

    engine::Ref<ui::Image> image;

    ENGINE_FIELDS(ImageEnumSwitcher, image)
};

}  // namespace common
