/*
 * Decides from the wave's settings whether the wheel appears, then gathers the player's level,
 * maximum health and maximum mana to generate its sectors. The popup's own routine is awaited, so
 * the caller resumes when that ends.
 */
#include "Game/Bonuses/LuckyWheel/LuckyWheelLauncher.h"

#include "Engine/Assets/Register.h"
#include "Game/Bonuses/LuckyWheel/LuckyWheel.h"
#include "Game/Bonuses/LuckyWheel/LuckyWheelConfig.h"
#include "Game/Bonuses/Mana/ManaService.h"
#include "Game/Boot/GameData/GameDataService.h"

namespace bonuses {

ENGINE_REGISTER(LuckyWheelLauncher)

engine::Routine LuckyWheelLauncher::TryToShowLuckWheel(bool isStart, BonusLauncherSettings settings) {
    // The start and the end of a wave have separate switches; isStart picks which one counts.
    if (!(isStart ? settings.luckyWheelOnStart : settings.luckyWheelOnComplete)) {
        co_return;
    }
    const boot::PlayerProgressModel& progress = boot::GameDataService::Instance().PlayerProgress();
    const int maxMana = engine::Require(manaService->PlayerMana(), "PlayerMana").MaxMana();
    auto sectors = luckyWheelConfig->GenerateLuckyWheel(progress.Level(), progress.GetMaxHealthPoints(),
                                                        maxMana, manaService);
    luckyWheel->Owner().SetActive(true);
    // The setting hides the advertisement spin, so it's negated to say whether that spin is
    // offered.
    co_await luckyWheel->StartWheelPopupProcess(std::move(sectors), !settings.hideLuckyWheelAdRoll,
                                                [wheel = luckyWheel] { wheel->Hide(); });
}

}  // namespace bonuses
