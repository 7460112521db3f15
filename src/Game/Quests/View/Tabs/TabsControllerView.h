// The tab bar of the tasks window.
#pragma once

#include "Engine/Core/Enum.h"
#include "Engine/Ui/Text.h"

namespace quests {

// Tabs and pages are paired by this value alone: ActivateTab(Weekly) focuses the tabs marked
// Weekly, shows the pages marked Weekly and turns the rest off.
enum class TabTargetType { Undefined = 0, Career = 1, Daily = 2, Weekly = 3 };
ENGINE_ENUM(TabTargetType, Undefined, Career, Daily, Weekly)

class ITabTarget {
public:
    virtual ~ITabTarget() = default;

    virtual TabTargetType GetTabTarget() const = 0;
    virtual void SetTargetVisible(bool active) = 0;
};

/// The page that a tab shows.
class TabTarget final : public engine::Component, public ITabTarget {
public:
    TabTargetType GetTabTarget() const override { return tabTarget; }
    // Toggles the content object, not the component's own object, which lets the two be separate.
    void SetTargetVisible(bool active) override { content->SetActive(active); }

private:
    TabTargetType tabTarget = TabTargetType::Undefined;
    engine::Ref<engine::SceneObject> content;

    ENGINE_FIELDS(TabTarget, tabTarget, content)
};

class TabView final : public engine::Component {
public:
    TabTargetType TabTarget() const { return tabTarget; }
    // Only reports the tap; the focus changes when the controller answers through SetFocus.
    void Tap() { OnTabTap.Raise(tabTarget); }
    void SetFocus(bool enable);

    engine::Event<TabTargetType> OnTabTap;

private:
    engine::Ref<engine::SceneObject> focusLine;
    engine::Ref<ui::Text> titleFiled;
    engine::Color focusColor;
    engine::Color inactiveColor;
    TabTargetType tabTarget = TabTargetType::Undefined;

    ENGINE_FIELDS(TabView, focusLine, titleFiled, focusColor, inactiveColor, tabTarget)
};

class TabsControllerView final : public engine::Component {
public:
    void ActivateTab(TabTargetType tabTarget);

private:
    void WhenCreated() override;
    // Calls ActivateTab directly, so the first page appears without any OnTabTap being raised.
    void FirstUpdate() override { ActivateTab(startTab); }

    std::vector<engine::Ref<TabView>> tabs;
    std::vector<engine::Ref<ITabTarget>> targets;
    // Must match a tab and a page for something to show at the start; Undefined hides every page
    // that has a real type.
    TabTargetType startTab = TabTargetType::Undefined;

    ENGINE_FIELDS(TabsControllerView, tabs, targets, startTab)
};

}  // namespace quests
