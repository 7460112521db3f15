#pragma once

#include "Engine/Core/Time.h"
#include "Game/Common/LoggerSystem/Logger.h"
#include "Game/Legacy/Spells/SpellsUI/SpellUIView.h"

namespace legacy {

/// A hint that follows a spell of kind `T` every frame, for as long as that is armed or being cast.
template <class T>
class UpdateCheckSpellUI : public SpellContainerUIView {
public:
    /// A spell of another kind is not taken.
    void Initialize(engine::Ref<ISpell> spell, engine::Ref<casting::SpellConfig>,
                    engine::Ref<casting::SpellProgression>) final {
        if (const engine::Ref<T> own = spell.As<T>()) {
            _spell = own;
        } else {
            common::Logger::LogDebug(this, "Spell is not katanaSpell");
        }
    }

    void Show() final {
        SpellContainerUIView::Show();
        _updateRoutine.Stop();
        _updateRoutine = Start(UpdateRoutine());
    }

    void Hide() final {
        SpellContainerUIView::Hide();
        _updateRoutine.Stop();
    }

protected:
    const T& Spell() const { return *_spell; }
    virtual void RoutineUpdate(float deltaTime) = 0;

private:
    bool NeedRoutineContinue() const { return _spell->IsActive() || _spell->IsCastStarted(); }

    engine::Routine UpdateRoutine() {
        while (NeedRoutineContinue()) {
            RoutineUpdate(engine::Time::Delta());
            co_await engine::NextFrame{};
        }
    }

    engine::Ref<T> _spell;
    engine::RoutineHandle _updateRoutine;
};

}  // namespace legacy
