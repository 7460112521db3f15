#include "Drive/Player.h"

#include <fmt/format.h>

#include "Drive/Sight.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Scene/World.h"
#include "Engine/Ui/Container.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Tutorial/HardPointer/UIHardPointer.h"
#include "Game/Tutorial/Scenario/Mascot/MascotView.h"

namespace drive {
namespace {

constexpr int FramesPerLook = 15;

void PrintMatch() {
    const auto result = boot::GameDataService::Instance().PlayerProgress().LeastMatchResult().value();
    fmt::print("stage {}: {}, {} of {} waves, {} gold, {} gems\n", result.StageNumber.value(),
               engine::EnumName(result.MatchResult), result.WaveNumber.value(), result.TotalWaves.value(),
               result.GoldCollected.value(), result.GemsCollected.value());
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

bool Player::TryPlayUntil(const std::function<bool()>& isDone, double seconds) {
    const double end = engine::Time::UnscaledNow() + seconds;
    while (!isDone()) {
        if (engine::Time::UnscaledNow() >= end) {
            return false;
        }
        Act();
        _driver.Step(FramesPerLook);
    }
    return true;
}

void Player::Act() {
    // Whatever covers the screen comes first, and the way to another match last.
    for (const auto habit : {&Player::AnswerConsent, &Player::SitThroughAd, &Player::LeaveResult,
                             &Player::ListenToMascot, &Player::FollowPointer, &Player::PickBonus, &Player::AcceptRewards, &Player::DeclineOffer, &Player::StartMatch, &Player::CloseWindow, &Player::ReturnToBattlePage}) {
        if ((this->*habit)()) {
            return;
        }
    }
}

bool Player::AnswerConsent() {
    return Sees("Your privacy") && TryTapText("Accept");
}

bool Player::SitThroughAd() {
    if (!Sees("Advertisement")) {
        return false;
    }
    TryTapText("Continue");
    return true;
}

bool Player::LeaveResult() {
    if (!TryTapObject("GameResultView/StageClear")) {
        return false;
    }
    // The screen ignores the first taps.
    _driver.Step();
    if (engine::Scenes::ActiveName() == "Loader") {
        PrintMatch();
    }
    return true;
}

bool Player::ListenToMascot() {
    // He reads before he taps.
    const auto mascot = engine::FindInScene<tutorial::MascotView>();
    return mascot && mascot->Owner().Get<ui::Container>()->GetVisibility() == ui::Visibility::Visible && TryTapObject("MascotView/Next");
}

bool Player::FollowPointer() {
    const auto pointer = engine::FindInScene<tutorial::UIHardPointer>();
    return pointer && pointer->Target() && (TryTapObject("UIHardPointer/AnyPlace") || TryTapObject(pointer->Target()->Owner().Path()));
}

bool Player::PickBonus() {
    // The top card, which is never the one behind an advertisement.
    return TryTapObject("Cards/BonusCard");
}

bool Player::AcceptRewards() {
    return TryTapText("Tap to open") || TryTapText("Tap to continue") || TryTapObject("UnlockPopup/Words/Ok");
}

bool Player::DeclineOffer() {
    return TryTapObject("CloseOffer");
}

bool Player::StartMatch() {
    return TryTapObject("Play");
}

bool Player::CloseWindow() {
    return TryTapObject("Frame/Close") || TryTapObject("Buttons/Resume") || TryTapObject("Buttons/Ok");
}

bool Player::ReturnToBattlePage() {
    return TryTapObject("NavBar/BattleTab");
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
