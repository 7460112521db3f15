#pragma once

#include <deque>
#include <memory>

#include "Engine/Scene/Component.h"
#include "Game/Boot/Listeners/Listeners.h"
#include "Game/Legacy/Spells/ISpell.h"
#include "Game/Tutorial/Scenario/ScenarioAction.h"

namespace tutorial {

/// Plays the scenarios of one id, a step at a time, and hands the game's events to the running step.
/// It is registered with `ScenarioService` for as long as it exists. Its failures are logged, never thrown.
class ScenarioBase : public engine::Component,
                     public legacy::ISpellListener,
                     public boot::IPageListener,
                     public boot::IMatchResultListener,
                     public boot::IWindowListener {
public:
    virtual boot::ScenarioId GetId() const = 0;

    /// Starts after the stored checkpoint. With nothing left to do it completes inside this call.
    void Launch(engine::Ref<tutorial::ScenarioConfig> config);
    /// Stops the running step; the scenario goes no further.
    void Cancel();

    engine::Ref<tutorial::ScenarioConfig> ScenarioConfig() const { return _config; }
    /// The running step, or an empty link.
    engine::Ref<const ScenarioAction> CurrentAction() const { return _currentAction.get(); }

    void OnCastBegin(legacy::ISpell& spell) override;
    void OnCastComplete(legacy::ISpell& spell) override;
    void OnPageOpen(boot::PageType page) override;
    void OnMatchResult(boot::MatchResult matchResult) override;
    void OnWindowEvent(boot::WindowType window, boot::WindowEventType eventType) override;
    void OnDeathMatchPopUpOpen(boot::DeathMatchPopUpType popUp);

    /// The last step is done.
    engine::Event<engine::Ref<ScenarioBase>> OnComplete;

protected:
    using ActionQueue = std::deque<std::shared_ptr<ScenarioAction>>;
    using ActionMaker =
        std::function<std::shared_ptr<ScenarioAction>(ScenarioActionConfig& config, int index)>;

    /// Builds the queue of the launched configuration and installs it, as a rule with `BuildActions`.
    virtual void Initialize() = 0;

    void SetActions(ActionQueue actions) { _actions = std::move(actions); }
    /// The enabled steps beyond the checkpoint for which `createAction` gives an action.
    ActionQueue BuildActions(const ActionMaker& createAction) const;

private:
    void WhenCreated() final;
    void WhenDestroyed() final;

    template <class Listener, class... Parameters, class... Args>
    void Forward(void (Listener::*hear)(Parameters...), Args&&... args);

    void NextAction();
    void OnActionStart();
    void OnActionComplete();
    void ClearCurrentAction();
    void OnCheckPointComplete(int actionIndex);
    void ReportStep(const char* status) const;

    engine::Ref<tutorial::ScenarioConfig> _config;
    ActionQueue _actions;
    std::shared_ptr<ScenarioAction> _currentAction;
};

}  // namespace tutorial
