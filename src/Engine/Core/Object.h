#pragma once

#include <cstdint>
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
            ++Cell::Uses(_cell);
        }
    }
    Watch(Watch&& other) noexcept : _cell(std::exchange(other._cell, 0)) {}
    Watch& operator=(Watch other) noexcept {
        std::swap(_cell, other._cell);
        return *this;
    }
    ~Watch() {
        if (_cell && --Cell::Uses(_cell) == 0) {
            Cell::Free(_cell);
        }
    }

    Object* Get() const { return _cell ? Cell::At(_cell).object : nullptr; }

    /// The same for all watches of one object, also after its end; null for a watch that was never set.
    const void* Identity() const { return reinterpret_cast<const void*>(_cell & ~Cell::FromHeap); }

    /// Makes this watch and all its copies read null.
    void Expire() {
        if (_cell) {
            Cell::At(_cell).object = nullptr;
        }
    }

private:
    // What a check reads is the object's address alone, so that a line holds the cells of eight objects. The
    // counts lie apart, in the same block of the pool, for only copies and ends of watches use them. A cell
    // that comes from the heap instead has its count after it, and its watches mark its address with
    // `FromHeap`.
    struct Cell {
        static std::uintptr_t Make(Object* object);
        static void Free(std::uintptr_t cell);

        static Cell& At(std::uintptr_t cell) { return *reinterpret_cast<Cell*>(cell & ~FromHeap); }
        static int& Uses(std::uintptr_t cell) {
            return (cell & FromHeap) != 0 ? reinterpret_cast<HeapCell&>(At(cell)).uses : PooledUses(cell);
        }
        static int& PooledUses(std::uintptr_t cell) {
            const std::uintptr_t block = cell & ~(BlockBytes - 1);
            return reinterpret_cast<int*>(block + CountsOffset)[(cell - block) / sizeof(Cell)];
        }

        static constexpr std::uintptr_t FromHeap = 1;
        static constexpr std::size_t CellsPerBlock = 4096;
        static constexpr std::uintptr_t BlockBytes =
            64 * 1024;  // the cells, then their counts; aligned to it
        static constexpr std::uintptr_t CountsOffset = CellsPerBlock * sizeof(Object*);

        union {
            Object* object;
            Cell* nextFree;  // while it lies unused in the pool
        };
    };
    struct HeapCell {
        Cell cell;
        int uses;
    };
    static_assert(Cell::CountsOffset + Cell::CellsPerBlock * sizeof(int) <= Cell::BlockBytes);

    std::uintptr_t _cell = 0;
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
