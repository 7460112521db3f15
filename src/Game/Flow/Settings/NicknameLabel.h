#pragma once

#include "Engine/Scene/Component.h"

namespace ui {
class Text;
}  // namespace ui

namespace flow {

/// Shows the player's nickname, and follows its changes.
class NicknameLabel final : public engine::Component {
public:
    void UpdateLabelNickname();

private:
    void WhenEnabled() override;
    void FirstUpdate() override { UpdateLabelNickname(); }

    engine::Ref<ui::Text> label;

    ENGINE_FIELDS(NicknameLabel, label)
};

}  // namespace flow
