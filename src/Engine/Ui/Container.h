#pragma once

#include <optional>
#include <vector>

#include "Engine/Core/Enum.h"
#include "Engine/Core/Event.h"
#include "Engine/Ui/Transition.h"

namespace ui {

enum class Visibility { Visible, Hidden, IsShowing, IsHiding };
ENGINE_ENUM(Visibility, Visible, Hidden, IsShowing, IsHiding)

/// How a container begins. Only `Showing`, which shows it at its first update, raises events.
enum class StartAs { Hidden, Visible, Showing };
ENGINE_ENUM(StartAs, Hidden, Visible, Showing)

/// A window or a panel that is shown and hidden with its own transition and those under it. While hidden it
/// is not drawn, touched or laid out, but its objects stay active unless it `deactivates`. While hiding it
/// swallows touches.
class Container : public Transition {
public:
    /// The nearest container on or above the object, or none.
    static engine::Ref<Container> Of(const engine::SceneObject& object) {
        return object.GetInParents<Container>();
    }

    /// Showing activates its object. Asking for the state that it has or is heading for does nothing; the
    /// "at once" forms raise the same two events as the animated ones, before they return.
    void Show() override { Change(true, true); }
    void Hide() override { Change(false, true); }
    void ShowAtOnce() override { Change(true, false); }
    void HideAtOnce() override { Change(false, false); }
    void SetShown(bool shown) { Change(shown, true); }

    Visibility GetVisibility() const;
    /// Visible, or on its way there.
    bool IsShown() const;
    bool IsVisible() const { return GetVisibility() == Visibility::Visible; }
    bool IsHidden() const { return GetVisibility() == Visibility::Hidden; }

    /// The longest among its transitions.
    float ShowDuration() const override;
    float HideDuration() const override;
    /// Real seconds from being visible to hiding by itself; 0 is never.
    float AutoHideDelay() const { return autoHideDelay; }

    void Modify(Appearance& appearance) const override;

    /// Raised for every change, before the matching one of the four below.
    engine::Event<Visibility> visibilityChanged;
    engine::Event<> showStarted;
    engine::Event<> showFinished;
    engine::Event<> hideStarted;
    engine::Event<> hideFinished;

protected:
    /// Called on every change, before the events.
    virtual void WhenVisibilityChanged(Visibility) {}

    void WhenDisabled() override;

private:
    void FirstUpdate() override;
    void Update() override;
    void Change(bool shown, bool animated);
    void MoveTransitions(bool shown, bool animated);
    void Settle();
    void Enter(Visibility visibility);
    std::vector<engine::Ref<Transition>> Followers() const;

    StartAs start = StartAs::Hidden;
    bool deactivates = false;
    float autoHideDelay = 0;
    std::optional<Visibility> _visibility;  // empty until the first change
    double _nextChangeAt = 0;               // real time

    ENGINE_FIELDS(Container, start, deactivates, autoHideDelay, showStarted, showFinished, hideStarted,
                  hideFinished)
};

}  // namespace ui
