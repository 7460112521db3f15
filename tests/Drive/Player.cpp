/*
 * Plays the game by looking at the screen every few frames and letting the first habit that
 * applies make its touch. TryPlayUntil is the loop behind the public methods, which differ in the
 * goal they give it. The goal is also checked inside longer habits, through IsDone, so that they
 * stop touching once it is met. LeaveResult counts a finished match and sets the errands flag, and
 * RunErrands clears it back on the main screen.
 */
#include "Drive/Player.h"

#include <algorithm>

#include <fmt/format.h>

#include "Drive/Errands.h"
#include "Drive/Sight.h"
#include "Engine/Core/Checked.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Scene/World.h"
#include "Engine/Ui/Container.h"
#include "Engine/Ui/ScrollView.h"
#include "Engine/Ui/Toggle.h"
#include "Engine/Ui/Widget.h"
#include "Game/Battlefield/GameUnits/Health.h"
#include "Game/Battlefield/LevelViews/LevelViewLinks.h"
#include "Game/Bonuses/Kinds/CastleBonuses.h"
#include "Game/Bonuses/Kinds/UnlockSpellBonus.h"
#include "Game/Bonuses/Window/BonusButtonView.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Boot/Initializations/CoreGameContext.h"
#include "Game/Tutorial/HardPointer/UIHardPointer.h"
#include "Game/Tutorial/Scenario/Mascot/MascotView.h"

namespace drive {
namespace {

constexpr int FramesPerLook = 15;
/// A window that a tap opens or closes has done so after this many looks.
constexpr int CalmLooks = 3;
constexpr int MostDrags = 20;
/// The first tap on the top speed brings an advertisement, and the second the speed.
constexpr int MostSpeedTaps = 2;

/// Repairs when the castle needs them, then new spells, the strong cards, and plain damage.
int Appeal(const bonuses::Bonus& bonus) {
    if (dynamic_cast<const bonuses::HealthBonus*>(&bonus)) {
        const auto castle = boot::CoreGameContext::Instance()->LevelViewLinks()->CastleHealth();
        // Repairs count below half health: 49 of 100 gives 98 < 100 and the top appeal of 6, while
        // 50 of 100 gives 0. A card of appeal 0 is still taken if nothing better is on offer.
        return 2 * castle->CurrentHealth() < castle->MaxHealth() ? 6 : 0;
    }
    if (dynamic_cast<const bonuses::UnlockSpellBonus*>(&bonus)) {
        return 5;
    }
    if (bonus.IsStrongBonus) {
        return 4;
    }
    if (dynamic_cast<const bonuses::SpellBonus*>(&bonus)) {
        return bonus.Id.ends_with("_damage") || bonus.Id.ends_with("_haste") ? 3 : 2;
    }
    return 1;
}

}  // namespace

void Player::Play(double seconds) {
    TryPlayUntil([] { return false; }, seconds);
}

void Player::PlayUntil(const std::function<bool()>& isDone, const std::string& what, double seconds) {
    if (!TryPlayUntil(isDone, seconds)) {
        throw Failure(fmt::format("Played {} s without {}.", seconds, what));
    }
}

void Player::PlayToStage(int stageNumber, double seconds) {
    const auto isWon = [&] {
        // The errands flag stays set from the result screen until the errands are through, so a
        // stage that is already completed does not end the play before them.
        return !_hasErrands && PointOnObject("Play") &&
               engine::Contains(boot::GameDataService::Instance().Player().CompletedStages(), stageNumber);
    };
    PlayUntil(isWon, fmt::format("winning stage {}", stageNumber), seconds);
    _chronicle.PrintEncounters();
}

void Player::FinishMatch(double seconds) {
    // `before` holds the count at the time of the call, so matches finished earlier do not satisfy
    // the goal.
    PlayUntil([this, before = _matchesFinished] { return _matchesFinished > before; }, "finishing a match",
              seconds);
}

bool Player::TryPlayUntil(std::function<bool()> isDone, double seconds) {
    _goal = std::move(isDone);
    _isDone = false;
    const double end = engine::Time::UnscaledNow() + seconds;
    while (!IsDone() && engine::Time::UnscaledNow() < end) {
        _chronicle.WatchMatch();
        // The order matters: whatever covers the screen is dealt with first, and a locked stage is
        // left before StartMatch could tap its Play button. The chain stops at the first habit
        // that returns true.
        if (!ClearTheWay() && !SpeedUp() && !RunErrands() && !LeaveLockedStage() && !StartMatch() &&
            !CloseWindow()) {
            ReturnToBattlePage();
        }
        // A habit may have met the goal by itself, and then no more frames may pass, or the game
        // would move on from the state the caller wants.
        if (!_isDone) {
            _driver.Step(FramesPerLook);
        }
    }
    return _isDone;
}

bool Player::IsDone() {
    // Once met, the goal stays met for this run and is not asked again, even if its condition
    // holds only for a moment.
    _isDone = _isDone || _goal();
    return _isDone;
}

bool Player::ClearTheWay() {
    return AnswerConsent() || SitThroughAd() || LeaveResult() || ListenToMascot() || FollowPointer() ||
           PickBonus() || AcceptRewards() || DeclineOffer();
}

bool Player::AnswerConsent() {
    return Sees("Your privacy") && TryTapText("Accept");
}

bool Player::SitThroughAd() {
    if (!Sees("Advertisement")) {
        return false;
    }
    // Returns true even when there is nothing to tap yet, so that no other habit acts during the
    // advertisement and the loop waits for the next look.
    TryTapText("Continue");
    return true;
}

bool Player::LeaveResult() {
    if (!TryTapObject("GameResultView/StageClear")) {
        return false;
    }
    // The screen ignores the first taps.
    _driver.Step();
    // Only the change to the loading screen proves that the tap was accepted. Until then nothing
    // is counted, and the next look taps again.
    if (engine::Scenes::ActiveName() == "Loader") {
        _chronicle.PrintMatch();
        ++_matchesFinished;
        _hasErrands = true;
        _speedTaps = 0;
        _isDone = IsDone();  // the loading screen is gone by the next look
    }
    return true;
}

bool Player::ListenToMascot() {
    // He reads before he taps.
    const auto mascot = engine::FindInScene<tutorial::MascotView>();
    return mascot && mascot->Owner().Get<ui::Container>()->GetVisibility() == ui::Visibility::Visible &&
           TryTapObject("MascotView/Next");
}

bool Player::FollowPointer() {
    const auto pointer = engine::FindInScene<tutorial::UIHardPointer>();
    // If the pointer accepts a touch at any place, that is used; otherwise its target is tapped.
    return pointer && pointer->Target() &&
           (TryTapObject("UIHardPointer/AnyPlace") || TryTapObject(pointer->Target()->Owner().Path()));
}

bool Player::PickBonus() {
    auto cards = engine::FindAllInScene<bonuses::BonusButtonView>();
    // Drops cards that have no bonus, sit in a locked extra slot or cannot be touched now. Among
    // equally appealing cards, the first one found wins.
    std::erase_if(cards, [](const auto& card) {
        return !card->Bonus() || (card->IsAdditionalSlot() && !card->IsUnlocked()) || !PointOn(card->Owner());
    });
    const auto appeal = [](const auto& card) { return Appeal(*card->Bonus()); };
    return !cards.empty() && TryTap(PointOn(std::ranges::max(cards, {}, appeal)->Owner()));
}

bool Player::AcceptRewards() {
    return TryTapText("Tap to open") || TryTapText("Tap to continue") || TryTapObject("ChestPopup") ||
           TryTapObject("UnlockPopup/Words/Ok");
}

bool Player::DeclineOffer() {
    return TryTapObject("CloseOffer");
}

bool Player::SpeedUp() {
    const auto toggles = ObjectsAt("AdSpeed");
    // The tap limit keeps him from trying forever when the speed does not come on. LeaveResult
    // resets the count for the next match.
    if (_speedTaps == MostSpeedTaps || toggles.empty() || toggles.front()->Get<ui::Toggle>()->IsOn() ||
        !TryTapObject("AdSpeed")) {
        return false;
    }
    ++_speedTaps;
    return true;
}

bool Player::RunErrands() {
    if (!_hasErrands || !PointOnObject("NavBar/BattleTab")) {
        return false;
    }
    Errands errands([this](const std::string& path) { return Press(path); });
    Settle();
    errands.Collect();
    if (buysUpgrades) {
        errands.Upgrade();
    }
    errands.ChooseStage();
    _chronicle.PrintStageIfWon();
    // Cleared last, whatever the presses achieved, so errands cut short are not taken up again
    // until another match is finished.
    _hasErrands = false;
    return true;
}

bool Player::StartMatch() {
    return TryTapObject("Play");
}

bool Player::CloseWindow() {
    return TryTapObject("Frame/Close") || TryTapObject("Buttons/Resume") || TryTapObject("Buttons/Ok");
}

bool Player::LeaveLockedStage() {
    return !ObjectsAt("Play/Lock").empty() && TryTapObject("PreviousStage");
}

bool Player::ReturnToBattlePage() {
    return TryTapObject("NavBar/BattleTab");
}

bool Player::Press(const std::string& path) {
    // After the goal is met, each further press is refused, so the errands can run to their end
    // without touching anything.
    if (IsDone()) {
        return false;
    }
    DragIntoView(path);
    if (!TryTapObject(path)) {
        return false;
    }
    Settle();
    // The tutorial may have led him into a match.
    return engine::Scenes::ActiveName() == "Meta";
}

void Player::Settle() {
    const double end = engine::Time::UnscaledNow() + Driver::Patience;
    // Rest means three quiet looks in a row. After two quiet ones, a popup to clear or a reward
    // shade sets the count back to 0, and three more are needed. Leaving the main screen also ends
    // the wait.
    for (int calm = 0; calm < CalmLooks && engine::Scenes::ActiveName() == "Meta";) {
        _driver.Step(FramesPerLook);
        if (IsDone()) {
            return;
        }
        if (engine::Time::UnscaledNow() > end) {
            throw Failure("The main screen does not come to rest.");
        }
        calm = ClearTheWay() || !ObjectsAt("RewardView/Shade").empty() ? 0 : calm + 1;
    }
}

void Player::DragIntoView(const std::string& path) {
    for (int i = 0; i < MostDrags && !PointOnObject(path); ++i) {
        auto objects = ObjectsAt(path);
        std::erase_if(objects, [](const auto& object) { return !ui::AppearanceOf(*object).visible; });
        const auto list = objects.empty() ? nullptr : objects.front()->GetInParents<ui::ScrollView>();
        if (!list) {
            return;
        }
        const engine::Rect view = ui::ScreenRect(list->Viewport());
        const engine::Vec2 target = ui::ScreenRect(objects.front()->GetRect()).Center();
        // The target is inside the view but still cannot be touched, so scrolling further would
        // not help.
        if (view.Contains(target)) {
            return;
        }
        const float reach = view.Size().y * 0.4f;
        // Pulls the target towards the middle, by at most 0.4 of the view's height so that the
        // finger stays inside. With a height of 500, the centre at y 400 and the target at -100,
        // the distance of 500 is cut to 200. If the list follows the finger, the target is then at
        // 100, and a second drag of 200 brings it into view at 300.
        const engine::Vec2 pull(0, std::clamp(view.Center().y - target.y, -reach, reach));
        _driver.Drag(FlipY(view.Center()), FlipY(view.Center() + pull));
        // Lets the list move before its position is measured again.
        _driver.Step(CalmLooks * FramesPerLook);
    }
}

bool Player::TryTapText(const std::string& text) {
    return TryTap(PointOnText(text));
}

bool Player::TryTapObject(const std::string& path) {
    return TryTap(PointOnObject(path));
}

bool Player::TryTap(std::optional<engine::Vec2> point) {
    if (point) {
        _driver.Tap(*point);
    }
    return point.has_value();
}

}  // namespace drive
