#pragma once

#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Game/Common/Tools/ProtectedCoroutineLauncher.h"
#include "Game/Hero/GemViews/GemSlotData.h"

namespace ui {
class Container;
}

namespace hero {

class GemList;

/// The merge window: the gems that can be merged, and the button that merges them all.
class GemMergerView final : public engine::Component {
public:
    /// These two close the window when there is nothing to merge.
    void OpenView();
    void Refresh();
    void CloseView();
    void OnMergeTap() { _merge.StartCoroutine(*this, MergeButtonRoutine()); }

    static std::vector<GemSlotData> GetGemSlotsData();

    engine::Event<> OnClose;
    engine::Event<> OnMerge;

private:
    engine::Routine MergeButtonRoutine();

    engine::Ref<GemList> gemList;
    engine::Ref<ui::Container> uiContainer;
    common::ProtectedCoroutineLauncher _merge;

    ENGINE_FIELDS(GemMergerView, gemList, uiContainer, OnMerge)
};

}  // namespace hero
