#pragma once

#include <vector>

#include "Engine/Scene/Component.h"

namespace hero {

/// One tab of the hero page's lower half.
class TabView : public engine::Component {
public:
    virtual void Initialize() {}
    virtual void Open() {}
    virtual void Refresh() {}
    virtual void Close() {}
};

/// The tab for a list of all effects. It has no behaviour of its own.
class AllEffectsTabView final : public TabView {};

/// The lower half of the hero page, which shows one tab at a time. The error of a tab is logged.
class HeroInventoryView final : public engine::Component {
public:
    void Initialize();
    void Refresh();
    void OpenTab(int index);
    void CloseAll() { OpenTab(-1); }

private:
    std::vector<engine::Ref<TabView>> tabs;

    ENGINE_FIELDS(HeroInventoryView, tabs)
};

}  // namespace hero
