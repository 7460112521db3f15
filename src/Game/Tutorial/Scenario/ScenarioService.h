#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Engine/Core/Registry.h"
#include "Game/Tutorial/Scenario/ScenarioBase.h"

namespace tutorial {

/// Finds a scenario host by its id, and hands the game's events to every host. A host's error reaches the
/// caller.
class ScenarioService final : public legacy::ISpellListener,
                              public boot::IPageListener,
                              public boot::IWindowListener {
public:
    static ScenarioService& Instance() { return engine::Single<ScenarioService>(); }

    /// Throws `ArgumentError` when the id is taken.
    void Register(ScenarioBase& scenario) { _scenarios.Add(scenario.GetId(), scenario); }
    void Unregister(const ScenarioBase& scenario);

    /// `Scenarios().ValueOr(id)` is the host, or an empty link.
    const engine::OrderedMap<boot::ScenarioId, engine::Ref<ScenarioBase>>& Scenarios() const {
        return _scenarios;
    }

    void OnPageOpen(boot::PageType page) override { Forward(&ScenarioBase::OnPageOpen, page); }
    void OnCorePopUpOpen(boot::DeathMatchPopUpType popUp) {
        Forward(&ScenarioBase::OnDeathMatchPopUpOpen, popUp);
    }
    void OnMatchResult(boot::MatchResult matchResult) { Forward(&ScenarioBase::OnMatchResult, matchResult); }
    void OnWindowEvent(boot::WindowType window, boot::WindowEventType eventType) override {
        Forward(&ScenarioBase::OnWindowEvent, window, eventType);
    }
    void OnCastBegin(legacy::ISpell& spell) override { Forward(&ScenarioBase::OnCastBegin, spell); }
    void OnCastComplete(legacy::ISpell& spell) override { Forward(&ScenarioBase::OnCastComplete, spell); }

private:
    template <class Method, class... Args>
    void Forward(Method hear, Args&... args) {
        for (const engine::Ref<ScenarioBase>& scenario : _scenarios.Values()) {
            (*scenario.*hear)(args...);
        }
    }

    engine::OrderedMap<boot::ScenarioId, engine::Ref<ScenarioBase>> _scenarios;
};

}  // namespace tutorial
