/*
 * Plays a launched configuration as a queue of steps, one at a time. Launch has the subclass build
 * the queue, then NextAction takes the front step, subscribes to its events and launches it. The
 * step's completion leads back to NextAction, until the queue is empty and OnComplete is raised.
 * Game events go to the running step alone. A step may complete inside its own launch, so it is
 * made current and subscribed to before it starts.
 */
#include "Game/Tutorial/Scenario/ScenarioBase.h"

#include "Engine/Core/Format.h"
#include "Engine/Core/Strings.h"
#include "Engine/Core/Time.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Common/LoggerSystem/Events/ProgressEvents.h"
#include "Game/Common/LoggerSystem/Logger.h"
#include "Game/Tutorial/Scenario/ScenarioService.h"

namespace tutorial {

using common::Logger;

void ScenarioBase::Launch(engine::Ref<tutorial::ScenarioConfig> config) {
    engine::Guarded([&] {
        // The check comes before any change, so a configuration of another id leaves the running
        // scenario as it was.
        if (config->scenarioId != GetId()) {
            throw engine::ArgumentOutOfRangeError("ScenarioId");
        }
        _config = config;
        // Needs `_config` in place, because BuildActions reads the steps from it.
        Initialize();
        NextAction();
    });
}

void ScenarioBase::Cancel() {
    // With no current step, a late completion is ignored and cannot advance the queue.
    engine::Guarded([this] { ClearCurrentAction(); });
}

template <class Listener, class... Parameters, class... Args>
void ScenarioBase::Forward(void (Listener::*hear)(Parameters...), Args&&... args) {
    // The cast gives null both when no step is running and when the step does not implement the
    // listener; the event is then dropped. The shared pointer keeps the step alive even if the
    // event completes it.
    if (const auto listener = std::dynamic_pointer_cast<Listener>(_currentAction)) {
        (*listener.*hear)(args...);
    }
}

void ScenarioBase::OnCastBegin(legacy::ISpell& spell) {
    Forward(&ISpellListener::OnCastBegin, spell);
}

void ScenarioBase::OnCastComplete(legacy::ISpell& spell) {
    Forward(&ISpellListener::OnCastComplete, spell);
}

void ScenarioBase::OnPageOpen(boot::PageType page) {
    Forward(&IPageListener::OnPageOpen, page);
}

void ScenarioBase::OnMatchResult(boot::MatchResult matchResult) {
    Forward(&IMatchResultListener::OnMatchResult, matchResult);
}

void ScenarioBase::OnWindowEvent(boot::WindowType window, boot::WindowEventType eventType) {
    Forward(&IWindowListener::OnWindowEvent, window, eventType);
}

void ScenarioBase::OnDeathMatchPopUpOpen(boot::DeathMatchPopUpType popUp) {
    Forward(&boot::IDeathMatchPopUpListener::OnPopUpOpen, popUp);
}

ScenarioBase::ActionQueue ScenarioBase::BuildActions(const ActionMaker& createAction) const {
    const int checkPoint =
        boot::GameDataService::Instance().Player().ScenarioCheckPointActionIndex().ValueOr(GetId(), -1);
    ActionQueue actions;
    for (int index = 0; index < std::ssize(_config->scenarioActions); ++index) {
        ScenarioActionConfig& config = *_config->scenarioActions[index];
        // With checkpoint 2, steps 0 to 2 are skipped and step 3 comes first; with none stored, -1
        // lets step 0 through. The index is the place in the configuration, so disabled steps
        // count too.
        if (index <= checkPoint) {
            continue;
        }
        if (!config.isEnabled) {
            Logger::LogError(this, engine::Format("Action {0}:{1} is disabled", index, config.actionName));
        } else if (auto action = createAction(config, index)) {
            actions.push_back(std::move(action));
        }
    }
    return actions;
}

void ScenarioBase::WhenCreated() {
    ScenarioService::Instance().Register(*this);
}

void ScenarioBase::WhenDestroyed() {
    // Unregistering comes first, so that the service forwards no more events to a host that is
    // being torn down.
    ScenarioService::Instance().Unregister(*this);
    ClearCurrentAction();
    for (const auto& action : std::exchange(_actions, {})) {
        action->Release();
    }
}

void ScenarioBase::NextAction() {
    engine::Guarded([this] {
        if (_actions.empty()) {
            ClearCurrentAction();
            OnComplete.Raise(this);
            return;
        }
        // A step that completes inside Launch is dropped from `_currentAction`; this copy keeps it
        // alive until Launch returns.
        const std::shared_ptr<ScenarioAction> action = _actions.front();
        _actions.pop_front();
        _currentAction = action;
        // A step that was cancelled, or is left over from an earlier launch, may still report.
        const auto whileCurrent = [this, step = engine::Ref(action.get())](void (ScenarioBase::*handler)()) {
            return [this, step, handler] {
                if (step && step == _currentAction.get()) {
                    (this->*handler)();
                }
            };
        };
        action->OnStart.Subscribe(this, whileCurrent(&ScenarioBase::OnActionStart));
        action->OnComplete.Subscribe(this, whileCurrent(&ScenarioBase::OnActionComplete));
        action->Launch();
    });
}

// Each checkpoint flag takes effect at the moment opposite to its name; authored scenarios rely on that.
void ScenarioBase::OnActionStart() {
    if (_currentAction->IsCheckPointOnComplete()) {
        OnCheckPointComplete(_currentAction->Index());
    }
    Logger::LogDebug(this, "Start action: " + _currentAction->Name());
    ReportStep("started");
}

void ScenarioBase::OnActionComplete() {
    Logger::LogDebug(this, "Complete action: " + _currentAction->Name());
    // The report and the checkpoint both read `_currentAction`, so they must come before it is
    // cleared.
    ReportStep("completed");
    if (_currentAction->IsCheckPointOnStart()) {
        OnCheckPointComplete(_currentAction->Index());
    }
    ClearCurrentAction();
    NextAction();
}

void ScenarioBase::ClearCurrentAction() {
    // The member is emptied before ForceCancel runs, so a completion raised by the cancelling
    // finds no current step and is ignored.
    if (const auto action = std::exchange(_currentAction, nullptr)) {
        action->ForceCancel();
    }
}

void ScenarioBase::OnCheckPointComplete(int actionIndex) {
    boot::PlayerModel& player = boot::GameDataService::Instance().Player();
    player.MarkAsCheckPointComplete(GetId(), actionIndex);
    Start(player.ApplyChanges());
}

void ScenarioBase::ReportStep(const char* status) const {
    const std::string scenarioId = engine::EnumName(_config->scenarioId) + "_" + _config->AssetName();
    // Step 3 named `OpenShop` is sent as `3_openshop`, since both ids are lowercased below.
    const std::string actionId = engine::Format("{0}_{1}", _currentAction->Index(), _currentAction->Name());
    Logger::Send(common::ScenarioStepEvent(engine::Time::UtcNowMs(), engine::ToLower(scenarioId),
                                           engine::ToLower(actionId), status));
}

}  // namespace tutorial
