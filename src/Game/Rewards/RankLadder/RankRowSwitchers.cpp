/*
 * Passes a row's state to its switchers and turns objects on or off to match. SwitchAll gives the
 * same state to each switcher in a list; the component and scene-object switchers receive the pair
 * selected for it in SetStateAction and leave the switching to Select.
 */
#include "Game/Rewards/RankLadder/RankRowSwitchers.h"

#include "Engine/Assets/Register.h"

namespace rewards {

ENGINE_REGISTER(AbstractRankRowSwitcher, &AbstractRankRowSwitcher::SetState_NotReached,
                &AbstractRankRowSwitcher::SetState_Reached_CanCollect,
                &AbstractRankRowSwitcher::SetState_Reached_Collected,
                &AbstractRankRowSwitcher::SetState_Current_CanCollect,
                &AbstractRankRowSwitcher::SetState_Current_Collected)
ENGINE_REGISTER(ColorRankRowSwitcher)
ENGINE_REGISTER(ImageSpriteRankRowSwitcher)
ENGINE_REGISTER(TextRankRowSwitcher)
ENGINE_REGISTER(ComponentRankRowSwitcher)
ENGINE_REGISTER(SceneObjectRankRowSwitcher)

namespace {

// `turn` is a member function that takes a bool; std::invoke lets this one loop serve both
// SetEnabled and SetActive.
template <class Pair, class Switch>
void Select(const std::vector<Pair>& pairs, const Pair& selected, Switch turn) {
    for (const Pair& pair : pairs) {
        // An object that the selected state shares with another is skipped, so it is not turned
        // off just before being turned on. If A serves states 1 and 2 and B serves 3, selecting 1
        // turns off B alone.
        if (pair.object && pair.state != selected.state && pair.object != selected.object) {
            std::invoke(turn, *pair.object, false);
        }
    }
    // A state may have no object, and then the others are turned off and nothing is turned on.
    if (selected.object) {
        std::invoke(turn, *selected.object, true);
    }
}

}  // namespace

void SwitchAll(const RankRowSwitchers& switchers, RankRowState state) {
    for (const engine::Ref<AbstractRankRowSwitcher>& switcher : switchers) {
        switcher->SetState(state);
    }
}

void ComponentRankRowSwitcher::SetStateAction(const StatePair& selected) {
    Select(pairs, selected, &engine::Component::SetEnabled);
}

void SceneObjectRankRowSwitcher::SetStateAction(const StatePair& selected) {
    Select(pairs, selected, &engine::SceneObject::SetActive);
}

}  // namespace rewards
