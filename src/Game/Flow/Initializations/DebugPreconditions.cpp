/*
 * Turns the fields of the debug step into the start-up data of a match and hands it to the match
 * service. The `Change...` methods only replace fields, so they have to be called before
 * `SetupMatch` to have an effect on that match.
 */
#include "Game/Flow/Initializations/DebugPreconditions.h"

#include "Engine/Assets/Register.h"
#include "Game/Battlefield/MatchData/MatchDataProvider.h"
#include "Game/Boot/Initializations/CoreGameContext.h"
#include "Game/Boot/Levels/StageConfig.h"
#include "Game/DevelopmentTools/TestComponents/DebugCreativeTools.h"
#include "Game/Flow/Launcher/GameLauncher.h"
#include "Game/Hero/Attack/DeckSpellProvider.h"

namespace flow {

ENGINE_REGISTER(DebugMatchStartupPrecondition, &DebugMatchStartupPrecondition::SetupMatch)
ENGINE_REGISTER(CreativeCorePrecondition)
ENGINE_REGISTER(CreativeCoreCameraChangePrecondition)

engine::Routine PassivePrecondition::Setup() {
    Complete();
    // There is nothing to wait for; this statement is what makes the function a coroutine.
    co_return;
}

void DebugMatchStartupPrecondition::SetupMatch() {
    battlefield::MatchStartupData match;
    for (const auto& [level, spell, variant] : deckSpells) {
        // The binding follows the field order of the data, level first, while `CreateDeckSpell`
        // takes the spell first.
        match.Spells.push_back(
            boot::CoreGameContext::Instance()->DeckSpellProvider()->CreateDeckSpell(spell, level, variant));
    }
    match.StageConfig = debugStageConfig;
    match.Health = health;
    match.LevelLoot = {{boot::CurrencyType::Soft, goldLoot}, {boot::CurrencyType::Hard, gemLoot}};
    GameLauncher::CreateMatchService().SetUpMatchData(std::move(match));
}

void DebugMatchStartupPrecondition::ChangeStartupLoot(int newGoldLoot, int newGemLoot) {
    goldLoot = newGoldLoot;
    gemLoot = newGemLoot;
}

}  // namespace flow
