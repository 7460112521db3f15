#pragma once

#include <vector>

#include "Game/Boot/Listeners/Listeners.h"
#include "Game/Tutorial/Scenario/ConfiguredAction.h"

namespace tutorial {

class PageActionConfig final : public ScenarioActionConfig {
public:
    std::vector<boot::PageType> expectedPages;

    ENGINE_FIELDS(PageActionConfig, expectedPages)
};

/// The step that waits for one of some pages to open. A page that is open already does not count.
class PageAction final : public ConfiguredAction<PageActionConfig>, public boot::IPageListener {
public:
    using ConfiguredAction::ConfiguredAction;

    void Launch() override { OnStart.Raise(); }
    void OnPageOpen(boot::PageType page) override;
};

class WindowActionConfig final : public ScenarioActionConfig {
public:
    boot::WindowType window{};
    boot::WindowEventType eventType{};

    ENGINE_FIELDS(WindowActionConfig, window, eventType)
};

/// The step that waits for a window to open or to close.
class WindowAction final : public ConfiguredAction<WindowActionConfig>, public boot::IWindowListener {
public:
    using ConfiguredAction::ConfiguredAction;

    void Launch() override { OnStart.Raise(); }
    void OnWindowEvent(boot::WindowType window, boot::WindowEventType eventType) override;
};

class MatchResultActionConfig final : public ScenarioActionConfig {
public:
    std::vector<boot::MatchResult> expectedResults;  // empty: any

    ENGINE_FIELDS(MatchResultActionConfig, expectedResults)
};

/// The step that waits for the player to come back from a match.
class MatchResultAction final : public ConfiguredAction<MatchResultActionConfig>,
                                public boot::IMatchResultListener {
public:
    using ConfiguredAction::ConfiguredAction;

    void Launch() override { OnStart.Raise(); }
    void OnMatchResult(boot::MatchResult matchResult) override;
};

}  // namespace tutorial
