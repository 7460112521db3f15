#include "Engine/Core/Object.h"

#include <array>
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
// goes through one. From the heap each would take a cache line of its own among unrelated memory; here four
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
    static constexpr size_t CellsPerBlock = 4096;
    using Block = std::array<Cell, CellsPerBlock>;

    // Handed out from the front of the block.
    void Grow() {
        Block& block = *_blocks.emplace_back(std::make_unique<Block>());
        for (auto cell = block.rbegin(); cell != block.rend(); ++cell) {
            Give(&*cell);
        }
    }

    std::thread::id _thread = std::this_thread::get_id();
    std::vector<std::unique_ptr<Block>> _blocks;
    Cell* _free = nullptr;
};

}  // namespace

Watch::Cell* Watch::Cell::Make(Object* object) {
#ifdef WARDKEEP_CELLS_FROM_HEAP
    return new Cell{{object}, 1, false};
#else
    CellPool<Cell>& pool = CellPool<Cell>::Get();
    if (!pool.IsOwnThread()) {
        return new Cell{{object}, 1, false};
    }
    Cell* cell = pool.Take();
    *cell = {{object}, 1, true};
    return cell;
#endif
}

void Watch::Cell::Free(Cell* cell) {
    if (cell->isPooled) {
        CellPool<Cell>::Get().Give(cell);
    } else {
        delete cell;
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
