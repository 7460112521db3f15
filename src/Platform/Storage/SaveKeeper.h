#pragma once

#include <memory>

#include "Engine/Core/Object.h"

namespace platform {

class SqliteKeyValueStore;

/// Ties the store to the life of the game: tells it of every frame, and saves when the game loses the focus
/// or quits. Saves that are under way are given frames to finish first, so that no action is saved by half.
class SaveKeeper final : public engine::Object {
public:
    /// A game that never settles is saved as it stands after so many frames.
    static constexpr int MaxSettleFrames = 120;

    explicit SaveKeeper(std::shared_ptr<SqliteKeyValueStore> store);

private:
    void OnFocusChanged(bool hasFocus);
    void Settle();
    void Flush();

    std::shared_ptr<SqliteKeyValueStore> _store;
};

}  // namespace platform
