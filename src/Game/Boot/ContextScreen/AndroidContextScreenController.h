#pragma once

#include "Engine/Scene/Template.h"
#include "Game/Boot/ContextScreen/ContextScreenController.h"

namespace boot {

/// The game's own consent question, with a button for each answer.
class AndroidContextScreenView final : public engine::Component {
public:
    void AllowTap() { UserResponse.Raise(true); }
    void DeniedTap() { UserResponse.Raise(false); }

    engine::Event<bool> UserResponse;
};

/// Reports the stored answer, or asks with the game's own view when there is none.
class AndroidContextScreenController final : public ContextScreenController {
public:
    void ShowContextScreenIfNeed() override;

private:
    void Ask();

    engine::Template<AndroidContextScreenView> androidContextScreenViewTemplate;

    ENGINE_FIELDS(AndroidContextScreenController, androidContextScreenViewTemplate)
};

}  // namespace boot
