/*
 * Turns the chest's glow on and off, switching the image and its animation together so that
 * neither runs alone.
 */
#include "Game/Rewards/Widgets/ChestView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Ui/Animation.h"
#include "Engine/Ui/Image.h"

namespace rewards {

ENGINE_REGISTER(ChestView, &ChestView::ShowGlow, &ChestView::HideGlow)

void ChestView::ShowGlow() {
    glowChestImage->SetEnabled(true);
    glowAnimator->Play();
}

void ChestView::HideGlow() {
    glowChestImage->SetEnabled(false);
    glowAnimator->Stop();
}

}  // namespace rewards
