// The looks of a row of the rank ladder, and the switchers that give them to its pieces.
#pragma once

#include "Engine/Core/Enum.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/Switchers/EnumSwitcher.h"

namespace rewards {

enum class RankRowState {
    NotReached = 0,
    Reached_CanCollect = 1,
    Reached_Collected = 2,
    Current_CanCollect = 3,
    Current_Collected = 4
};
ENGINE_ENUM(RankRowState, NotReached, Reached_CanCollect, Reached_Collected, Current_CanCollect,
            Current_Collected)

class AbstractRankRowSwitcher : public common::EnumSwitcher<RankRowState> {
public:
    void SetState_NotReached() { SetState(RankRowState::NotReached); }
    void SetState_Reached_CanCollect() { SetState(RankRowState::Reached_CanCollect); }
    void SetState_Reached_Collected() { SetState(RankRowState::Reached_Collected); }
    void SetState_Current_CanCollect() { SetState(RankRowState::Current_CanCollect); }
    void SetState_Current_Collected() { SetState(RankRowState::Current_Collected); }
};

using RankRowSwitchers = std::vector<engine::Ref<AbstractRankRowSwitcher>>;

void SwitchAll(const RankRowSwitchers& switchers, RankRowState state);

template <class T>
using AbstractSelectRankRowSwitcher =
    common::AbstractSelectEnumSwitcher<RankRowState, T, AbstractRankRowSwitcher>;

class ColorRankRowSwitcher final : public common::ColorEnumSwitcher<RankRowState, AbstractRankRowSwitcher> {};

class ImageSpriteRankRowSwitcher final
    : public common::ImageEnumSwitcher<RankRowState, AbstractRankRowSwitcher> {};

class TextRankRowSwitcher final : public AbstractSelectRankRowSwitcher<std::string> {
    void SetStateAction(const StatePair& pair) override { text->SetText(pair.object); }

    engine::Ref<ui::Text> text;

    ENGINE_FIELDS(TextRankRowSwitcher, text)
};

/// Enables the state's component and disables those of the other states. One may serve several states, or
/// none.
class ComponentRankRowSwitcher final
    : public AbstractSelectRankRowSwitcher<engine::OptionalRef<engine::Component>> {
    void SetStateAction(const StatePair& selected) override;
};

/// The same for scene objects.
class SceneObjectRankRowSwitcher final
    : public AbstractSelectRankRowSwitcher<engine::OptionalRef<engine::SceneObject>> {
    void SetStateAction(const StatePair& selected) override;
};

}  // namespace rewards
