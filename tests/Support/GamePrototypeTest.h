/*
 * Spawns a deck from a template, gives it match data, and then plays spells the way a player does:
 * by toggles on the cards, and by events sent straight to the pointer and drag detectors. The
 * helpers look their components up under `scene`, so they work only once SetUp has spawned it.
 * Press, Slide and Lift share one pointer event, so a gesture is a Press, then the Slides if there
 * are some, then a Lift.
 */
#pragma once

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Ui/Toggle.h"
#include "Game/Battlefield/MatchData/MatchDataProvider.h"
#include "Game/Bonuses/Mana/ManaService.h"
#include "Game/Boot/Levels/StageConfig.h"
#include "Game/Casting/AutoTower/Configs/SpellConfig.h"
#include "Game/Casting/AutoTower/Configs/SpellProgressions.h"
#include "Game/Casting/AutoTower/Views/SpellViewProvider.h"
#include "Game/Legacy/Interactions/DragDetector.h"
#include "Game/Legacy/Interactions/PointerDetector.h"
#include "Game/Legacy/Spells/Cards/SpellCardViewBase.h"
#include "Game/Legacy/Spells/Deck/PlayerDeck.h"
#include "Game/Legacy/Spells/Mana/PlayerMana.h"
#include "Game/Legacy/Spells/SpellsHolder.h"
#include "Support/GameBattleTest.h"

namespace support {

/// A battle with the five player-cast spells in hand, and full mana that does not grow.
class PrototypeTest : public BattleTest {
protected:
    // Must equal maxPlayerMana in the JSON of SetUp.
    static constexpr int FullMana = 20;

    void SetUp() override {
        // Laid down before the base set-up and the spawn, so that what they load from this path is
        // this text.
        AddFile("dev/prototype/Mana.json", R"({"type": "bonuses::ManaServiceConfig", "maxPlayerMana": 20,
            "fullManaOnStart": true, "timeManaProcessorConfig": {"manaTimeDelay": 1000}})");
        BattleTest::SetUp();
        scene = Spawn(R"({"template": "dev/prototype/Deck.json"})");
        scene->Add<battlefield::MatchDataProvider>()->SetUpMatchData(
            {.StageConfig = engine::LoadAsset<boot::StageConfig>("dev/battlefield/Stage.json")});
        Step(4);
    }

    template <class T>
    T& The() const {
        // The result is dereferenced unchecked, so a `T` must exist somewhere under `scene`.
        return *scene->GetInChildren<T>(engine::Search::All);
    }

    engine::Ref<legacy::SpellCardViewBase> Card(boot::SpellId spell) const {
        return The<legacy::PlayerDeck>().GetCardView(spell);
    }

    /// The balance of a spell, which a test may change.
    template <class T = casting::SpellProgression>
    T& Row(boot::SpellId spell) const {
        return *Card(spell)->GetProgression().Cast<T>();
    }

    int Mana() const { return The<bonuses::ManaService>().PlayerMana()->CurrentMana(); }
    int ViewsOut() const { return The<casting::SpellViewProvider>().TakenCount(); }

    void Select(boot::SpellId spell) const { Card(spell)->Owner().Get<ui::Toggle>()->SetOn(true); }
    bool IsSelected(boot::SpellId spell) const { return Card(spell)->Owner().Get<ui::Toggle>()->IsOn(); }

    /// The finger, at points on the ground.
    void Press(engine::Vec3 point) {
        // A new event, so nothing of the last gesture is left in it. Both points are equal because
        // the finger has not moved yet.
        _touch = {.worldPoint = point, .pressWorldPoint = point};
        The<legacy::PointerDetector>().OnPointerDown(_touch);
    }

    void Slide(engine::Vec3 point) {
        // The press point stays where Press put it: after Press at x = 0 and Slide to x = 3, the
        // event carries both 0 and 3.
        _touch.worldPoint = point;
        // Only the Slide that finds no drag under way begins one; the later ones just move it.
        if (!The<legacy::DragDetector>().DraggingStarted()) {
            The<legacy::DragDetector>().OnBeginDrag(_touch);
        }
        The<legacy::DragDetector>().OnDrag(_touch);
    }

    void Lift() {
        The<legacy::PointerDetector>().OnPointerUp(_touch);
        // Without a Slide no drag has begun, and the gesture ends as a plain tap.
        if (The<legacy::DragDetector>().DraggingStarted()) {
            The<legacy::DragDetector>().OnEndDrag(_touch);
        }
    }

    engine::Ref<engine::SceneObject> scene;

private:
    ui::PointerEvent _touch;
};

}  // namespace support
