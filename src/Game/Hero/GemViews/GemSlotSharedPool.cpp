/*
 * Hands out gem cells from one pool, which `Initialize` must set up with the template and sizes
 * before the first request.
 */
#include "Game/Hero/GemViews/GemSlotSharedPool.h"

#include "Engine/Assets/Register.h"

namespace hero {

ENGINE_REGISTER(GemSlotSharedPool)

void GemSlotSharedPool::Initialize() {
    _slotsPool.Initialize(cellTemplate, TargetSize, MaxSize);
}

engine::Ref<GemSlotView> GemSlotSharedPool::CreateOrGet() {
    const engine::Ref<GemSlotView> view = _slotsPool.CreateOrGet();
    view->autoReturnToPoolWhenDisable = false;
    return view;
}

}  // namespace hero
