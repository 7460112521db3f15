#pragma once

#include <memory>
#include <utility>

namespace engine {

class Object;

/// Tells whether an object is still there, without keeping it alive. The untyped heart of `Ref`.
/// Its count is not atomic: use it on one thread.
class Watch {
public:
    Watch() = default;
    explicit Watch(Object* object) : _cell(Cell::Make(object)) {}
    Watch(const Watch& other) : _cell(other._cell) {
        if (_cell) {
            ++_cell->uses;
        }
    }
    Watch(Watch&& other) noexcept : _cell(std::exchange(other._cell, nullptr)) {}
    Watch& operator=(Watch other) noexcept {
        std::swap(_cell, other._cell);
        return *this;
    }
    ~Watch() {
        if (_cell && --_cell->uses == 0) {
            Cell::Free(_cell);
        }
    }

    Object* Get() const { return _cell ? _cell->object : nullptr; }

    /// The same for all watches of one object, also after its end; null for a watch that was never set.
    const void* Identity() const { return _cell; }

    /// Makes this watch and all its copies read null.
    void Expire() {
        if (_cell) {
            _cell->object = nullptr;
        }
    }

private:
    struct Cell {
        static Cell* Make(Object* object);
        static void Free(Cell* cell);

        union {
            Object* object;
            Cell* nextFree;  // while it lies unused in the pool
        };
        int uses;
        bool isPooled;
    };

    Cell* _cell = nullptr;
};

/// The base of everything that can be linked to, listen to an event or have a member routine.
/// Own it through `std::shared_ptr`. A copy is a new object: links keep pointing at the original.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object& other) : enable_shared_from_this(other) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    /// True for a scene object or component whose destruction is over while a routine keeps its memory.
    bool IsDestroyed() const { return _watch.Identity() && !_watch.Get(); }

    const Watch& GetWatch() const {
        if (!_watch.Identity()) {
            _watch = Watch(const_cast<Object*>(this));
        }
        return _watch;
    }

protected:
    /// Turns every link to this object false and ends its subscriptions.
    void MarkDestroyed();

private:
    mutable Watch _watch;
};

/// Shares the ownership of an object that a `std::shared_ptr` already owns: `Shared(this)`.
template <class T>
std::shared_ptr<T> Shared(T* object) {
    return std::shared_ptr<T>(object->shared_from_this(), object);
}

}  // namespace engine
