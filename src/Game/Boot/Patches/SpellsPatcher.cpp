/*
 * Unlocks the start spells named in the global config. One locked card among them is enough to
 * call for the patch, and Launch then goes through the whole list, open cards included. An empty
 * list calls for nothing.
 */
#include "Game/Boot/Patches/SpellsPatcher.h"

#include "Engine/Assets/Register.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Boot/GameData/GlobalConfigsAsset.h"

namespace boot {

ENGINE_REGISTER(SpellsPatcher)

bool SpellsPatcher::IsNeedToPatch() {
    return std::ranges::any_of(globalConfig->startSpells, [](SpellId spell) {
        return GameDataService::Instance().CardProgress().GetCardProgress(spell).State == CardState::Locked;
    });
}

bool SpellsPatcher::Launch() {
    for (SpellId spell : globalConfig->startSpells) {
        GameDataService::Instance().CardProgress().UnlockCard(spell);
    }
    return true;
}

engine::Routine SpellsPatcher::Save() {
    return GameDataService::Instance().CardProgress().ApplyChanges();
}

}  // namespace boot
