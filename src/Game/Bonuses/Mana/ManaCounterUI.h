#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Boot/GameData/Enums/MatchEnums.h"

namespace common {
class AbstractSwitcher;
}

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace bonuses {

struct ManaCountersUIUpdateEventArgs;

/// The mana bar. It shows whichever pool has announced a change last, and in a two-sided match whether its
/// side may spend it now.
class ManaCounterUI final : public engine::Component {
public:
    /// Lit while its own side moves, and greyed while the other side does.
    void SetTeamTurnView(boot::FigureTeam teamToMove);
    void Debug_SetFirst();
    void Debug_SetSecond();

private:
    void WhenEnabled() override;
    void Show(const ManaCountersUIUpdateEventArgs& update);

    engine::Ref<ui::Image> fillImage;
    engine::Ref<ui::Text> countText;
    std::vector<engine::Ref<common::AbstractSwitcher>> disabledSwitchers;  // first lit, second greyed
    boot::FigureTeam team = boot::FigureTeam::White;                       // whose pool it shows

    ENGINE_FIELDS(ManaCounterUI, fillImage, countText, disabledSwitchers, team)
};

}  // namespace bonuses
