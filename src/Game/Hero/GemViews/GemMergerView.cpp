/*
 * Fills the merge window from the packs that can be merged now. Opening the window and finishing a
 * merge both lead to Refresh, which refills the list or, with no gems left, closes the window and
 * returns its cells.
 */
#include "Game/Hero/GemViews/GemMergerView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Ui/Container.h"
#include "Game/Boot/Initializations/MetaGameContext.h"
#include "Game/Hero/GemViews/GemList.h"
#include "Game/Hero/GemsSystem/GemMerger.h"
#include "Game/Hero/GemsSystem/Inventory.h"

namespace hero {

ENGINE_REGISTER(GemMergerView, &GemMergerView::CloseView, &GemMergerView::OnMergeTap)

void GemMergerView::OpenView() {
    // Shown before the refresh, which may close the window again; the other way round, an empty
    // window would stay open.
    uiContainer->Show();
    Refresh();
}

void GemMergerView::Refresh() {
    if (const std::vector<GemSlotData> data = GetGemSlotsData(); data.empty()) {
        CloseView();
    } else {
        gemList->Refresh(data);
    }
}

void GemMergerView::CloseView() {
    gemList->Clear();
    uiContainer->Hide();
    OnClose.Raise();
}

std::vector<GemSlotData> GemMergerView::GetGemSlotsData() {
    std::vector<Gem> gems;
    for (const GemMergePack& pack : boot::MetaGameContext::Instance()->GemMerger()->GetGemPacksToMerge()) {
        std::ranges::copy(pack.Gems, std::back_inserter(gems));
    }
    return GemSlotData::Stack(gems);
}

engine::Routine GemMergerView::MergeButtonRoutine() {
    co_await boot::MetaGameContext::Instance()->GemMerger()->MergeRoutine();
    // The packs are gathered anew after the merge. If none remain, OnClose is raised before
    // OnMerge.
    Refresh();
    OnMerge.Raise();
}

}  // namespace hero
