#pragma once

#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"

namespace quests {

/// A badge that shows a count or a chest.
class NotificationView final : public engine::Component {
public:
    void SetCounterState(int count);
    void SetChestState();

    /// A waiting chest goes before a count; with neither, the badge is hidden.
    void Show(bool isChestReady, int count);

private:
    engine::Ref<ui::Text> textField;
    engine::Ref<ui::Image> iconField;
    engine::Sprite counterStateSprite;
    engine::Sprite chestStateSprite;

    ENGINE_FIELDS(NotificationView, textField, iconField, counterStateSprite, chestStateSprite)
};

}  // namespace quests
