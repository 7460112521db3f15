#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"

namespace casting {
class SpellConfig;
class SpellProgression;
}  // namespace casting

namespace ui {
class DrawOrder;
class Image;
class Text;
class Toggle;
}  // namespace ui

namespace legacy {

/// The base of the cards that arm a player-cast spell. One can be tapped while it is unlocked and ready.
class SpellCardViewBase : public engine::Component {
public:
    void Initialize(engine::Ref<casting::SpellConfig> config, int level);

    engine::Ref<casting::SpellConfig> SpellConfig() const { return _spellConfig; }
    engine::Ref<casting::SpellProgression> GetProgression() const;
    int GetLevel() const { return _currentLevel; }
    /// Cooled down and affordable, as of the last `UpdateSpellReady`.
    bool SpellReady() const { return _spellReady; }
    bool IsSelectable() const { return _isSelectable; }

    void UnlockCard() { SetSelectable(true); }
    void LockCard() { SetSelectable(false); }
    void SetInteractable(bool interactable);
    /// Raises `deselected` if it was selected.
    void Deselect();
    void SortDefault();

    /// Pays for a cast.
    virtual void OnCasted() = 0;
    virtual void UpdateSpellReady() = 0;

    engine::Event<engine::Ref<SpellCardViewBase>> selected;
    engine::Event<engine::Ref<SpellCardViewBase>> deselected;
    engine::Event<> cooledDown;

protected:
    /// Works out `SpellReady` and shows it.
    void ShowReadiness(float cooldownLeft, bool isAffordable);

private:
    void WhenEnabled() final;
    void SetSelectable(bool isSelectable);
    void RefreshCardState() { SetInteractable(_spellReady && _isSelectable); }
    void ToggleValueChangedCallback(bool isOn);

    engine::Ref<ui::Toggle> toggle;
    engine::Ref<engine::SceneObject> cardReady;  // shown while it is selected
    engine::Ref<ui::DrawOrder> canvas;
    engine::Ref<ui::Text> spellNameText;
    engine::Ref<ui::Text> cooldownCounterText;
    engine::Ref<ui::Image> cooldownStepsFillImage;
    engine::Ref<casting::SpellConfig> _spellConfig;
    int _currentLevel = 0;
    bool _spellReady = false;
    bool _isSelectable = false;

    ENGINE_FIELDS(SpellCardViewBase, toggle, cardReady, canvas, spellNameText, cooldownCounterText,
                  cooldownStepsFillImage)
};

}  // namespace legacy
