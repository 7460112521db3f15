#include "Engine/Core/Object.h"

#include <cstddef>
#include <new>
#include <thread>
#include <vector>

namespace engine {
namespace {

// The address sanitizer tells a use of a freed cell only of one that came from the heap.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define WARDKEEP_CELLS_FROM_HEAP
#endif
#endif

// A battle makes tens of thousands of cells and reads most of them every frame, for every link to an object
// goes through one. From the heap each would take a cache line of its own among unrelated memory; here eight
// share a line, and those made one after another, like the cells of one new object's parts, lie side by side.
// Like the heap that it stands in for, the pool belongs to the process rather than to a game: cells are made
// before any game and outlive them. It serves the thread that makes the first cell, which is the game's. As
// watches stay on the thread that made them, only that thread ever returns a cell to it.
template <class Cell>
class CellPool {
public:
    static CellPool& Get() {
        static CellPool& pool = *new CellPool;  // never destroyed: watches in static objects outlive it
        return pool;
    }

    bool IsOwnThread() const { return std::this_thread::get_id() == _thread; }

    Cell* Take() {
        if (!_free) {
            Grow();
        }
        return std::exchange(_free, _free->nextFree);
    }

    void Give(Cell* cell) {
        cell->nextFree = _free;
        _free = cell;
    }

private:
    struct FreeBlock {
        void operator()(std::byte* block) const {
            ::operator delete[](block, std::align_val_t(Cell::BlockBytes));
        }
    };

    // Handed out from the front of the block. The counts of its cells fill the rest of it.
    void Grow() {
        std::byte* block =
            _blocks.emplace_back(new (std::align_val_t(Cell::BlockBytes)) std::byte[Cell::BlockBytes]).get();
        auto* cells = reinterpret_cast<Cell*>(block);
        for (size_t i = Cell::CellsPerBlock; i > 0; --i) {
            Give(new (cells + i - 1) Cell{});
        }
    }

    std::thread::id _thread = std::this_thread::get_id();
    std::vector<std::unique_ptr<std::byte[], FreeBlock>> _blocks;
    Cell* _free = nullptr;
};

}  // namespace

std::uintptr_t Watch::Cell::Make(Object* object) {
#ifndef WARDKEEP_CELLS_FROM_HEAP
    CellPool<Cell>& pool = CellPool<Cell>::Get();
    if (pool.IsOwnThread()) {
        Cell* cell = pool.Take();
        cell->object = object;
        const auto address = reinterpret_cast<std::uintptr_t>(cell);
        PooledUses(address) = 1;
        return address;
    }
#endif
    return reinterpret_cast<std::uintptr_t>(new HeapCell{{{object}}, 1}) | FromHeap;
}

void Watch::Cell::Free(std::uintptr_t cell) {
    if ((cell & FromHeap) != 0) {
        delete &reinterpret_cast<HeapCell&>(At(cell));
    } else {
        CellPool<Cell>::Get().Give(&At(cell));
    }
}

Object::~Object() {
    _watch.Expire();
}

void Object::MarkDestroyed() {
    GetWatch();
    _watch.Expire();
}

}  // namespace engine
