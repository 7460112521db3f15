#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Boot/GameData/Enums/SpellEnums.h"

namespace bonuses {
class Bonus;
}

namespace ui {
class Text;
}

namespace casting {

/// The badge on a deck slot that counts the bonuses its spell has received in this match. Hidden at 0.
class DeckSpellBonusesCounterUI final : public engine::Component {
public:
    void SetUp(boot::SpellId setSpellId);
    void SetCount(int count);

private:
    void WhenCreated() override { SetCount(_currentBonusesCount); }
    void WhenEnabled() override;
    void OnBonusApplied(const std::shared_ptr<bonuses::Bonus>& bonus);

    engine::Ref<ui::Text> counterText;
    engine::Ref<engine::SceneObject> viewParent;
    boot::SpellId _spellId = boot::SpellId::Undefined;  // until it is set up
    int _currentBonusesCount = 0;

    ENGINE_FIELDS(DeckSpellBonusesCounterUI, counterText, viewParent)
};

}  // namespace casting
