// Commands that open the game-design panel and work its rows, which are named by their titles.

#include "Drive/Command.h"
#include "Drive/Sight.h"
#include "Engine/Scene/World.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/Widget.h"
#include "Game/DevelopmentTools/Panel/GameDesignButton.h"

namespace drive {
namespace {

std::string ScrollToRow(Driver& driver, const std::string& title) {
    const std::string row = "Options/Items/" + title;
    driver.ScrollTo(row);
    return row;
}

const Command OpenDesignPanel("open-design-panel", [](Driver& driver, Arguments&) {
    // The button is found even though its entry is hidden, and the entry is shown just long enough
    // to be tapped.
    const engine::Ref<engine::SceneObject> entry =
        engine::FindInScene<devtools::GameDesignButton>()->Owner().Find("Entry");
    if (entry->IsActive()) {
        throw Failure("The panel's entry button is there for any player to tap.");
    }
    entry->SetActive(true);
    // Gives the entry a frame on screen before the tap looks for it.
    driver.Step();
    driver.TapObject(entry->Path());
    entry->SetActive(false);
    driver.Wait(0.4);
});

const Command TapRow("tap-row", [](Driver& driver, Arguments& words) {
    const std::string row = ScrollToRow(driver, words.Text());
    // A second word names the part of the row to tap. With the title alone, a row "Gems" is tapped
    // at Options/Items/Gems/Action.
    driver.TapObject(row + "/" + (words.AtEnd() ? "Action" : words.Text()));
    driver.Wait(0.1);  // for the saves
});

const Command SlideRow("slide-row", [](Driver& driver, Arguments& words) {
    const std::string path = ScrollToRow(driver, words.Text()) + "/Slider";
    const engine::Ref<engine::SceneObject> object = ObjectsAt(path).at(0);
    const engine::Ref<ui::Slider> slider = object->Get<ui::Slider>();
    const engine::Rect rail = ui::ScreenRect(object->Find("Rail")->GetRect());
    // Turns the value into a share of the slider's range, then into a point on the rail. On a
    // slider from 0 to 200, the value 50 gives 0.25; a rail from x 100 to 500 is then tapped at
    // 200. The y is flipped because the UI's rectangle and the tap count it from opposite edges.
    const float share = engine::InverseLerp(slider->Min(), slider->Max(), static_cast<float>(words.Number()));
    driver.Tap(FlipY({engine::Lerp(rail.min.x, rail.max.x, share), rail.Center().y}));
});

}  // namespace
}  // namespace drive
