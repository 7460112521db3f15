#include "Game/Boot/Initializations/MetaGameContext.h"

#include "Engine/Assets/Register.h"
#include "Game/Store/Advertising/RewardedSkipits.h"

namespace boot {

ENGINE_REGISTER(MetaGameContext)

MetaGameContext::MetaGameContext() : _rewardedSkipits(std::make_shared<store::RewardedSkipits>()) {}

}  // namespace boot
