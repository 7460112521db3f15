/*
 * Registers the bot settings asset and includes the provider type its header only declares.
 */
#include "Game/Legacy/BoardMatch/Bots.h"

#include "Engine/Assets/Register.h"
#include "Game/Battlefield/MatchData/NicknamesProvider.h"

namespace legacy {

ENGINE_REGISTER(BotProviderConfig)

}  // namespace legacy
