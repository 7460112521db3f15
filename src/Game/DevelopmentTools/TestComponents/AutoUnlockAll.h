#pragma once

#include "Engine/Scene/Component.h"

namespace flow {
class SelectedCardsBoardUI;
class UnlockHandler;
}  // namespace flow

namespace devtools {

/// Opens every feature and every spell card as soon as its main screen starts.
class AutoUnlockAll final : public engine::Component {
private:
    void FirstUpdate() override { Start(UnlockAll()); }
    engine::Routine UnlockAll();

    engine::Ref<flow::SelectedCardsBoardUI> cardsBoardUI;
    engine::Ref<flow::UnlockHandler> unlockHandler;

    ENGINE_FIELDS(AutoUnlockAll, cardsBoardUI, unlockHandler)
};

}  // namespace devtools
