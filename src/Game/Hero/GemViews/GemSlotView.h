#pragma once

#include <optional>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Render/Sprite.h"
#include "Game/Common/Pools/PoolObject.h"
#include "Game/Hero/GemViews/GemSlotData.h"

namespace common {
class AbstractSwitcher;
}

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace hero {

class GearTypeUIInfoCollection;
class GemView;

/// One cell of a gem list: the gem, the piece that it is for, and how many there are.
class GemSlotView final : public common::UIPoolObject {
public:
    /// Also clears the selected look, and names the object after the gem's id.
    void Refresh(const GemSlotData& data);
    void SetSelectedState(bool isSelected);
    void SetShadowedState(bool isShadowed);
    void SetNeedNotificationState(bool needNotification);
    void SetHidden(bool isHidden) { content->SetActive(!isHidden); }
    void UpdateCount(int count);
    /// A dot that only meant "new" goes out.
    void Tap();

    const std::optional<hero::Gem>& Gem() const { return _gem; }
    engine::RectTransform& Rect() const { return GetRect(); }
    engine::Sprite GetGearTypeIcon(const hero::Gem& gem) const;

    engine::Event<hero::Gem> OnTap;

private:
    engine::Ref<ui::Image> gearIconField;
    engine::Ref<ui::Text> countField;
    engine::Ref<engine::SceneObject> countContainer;
    engine::Ref<GemView> gemView;
    engine::Ref<engine::SceneObject> content;
    engine::Ref<GearTypeUIInfoCollection> gearTypeUIInfoCollection;
    std::vector<engine::Ref<common::AbstractSwitcher>> shadowedSwitchers;
    std::vector<engine::Ref<common::AbstractSwitcher>> selectedSwitchers;
    std::vector<engine::Ref<common::AbstractSwitcher>> needNotificationSwitchers;
    std::optional<hero::Gem> _gem;
    bool _needNotification = false;

    ENGINE_FIELDS(GemSlotView, gearIconField, countField, countContainer, gemView, content,
                  gearTypeUIInfoCollection, shadowedSwitchers, selectedSwitchers, needNotificationSwitchers)
};

}  // namespace hero
