#include "Game/Battlefield/MatchData/NicknamesProvider.h"

#include "Engine/Assets/Files.h"
#include "Engine/Assets/Register.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Registry.h"
#include "Game/Common/Helpers/Extensions.h"

namespace battlefield {

ENGINE_REGISTER(NicknamesProvider)

std::string NicknamesProvider::GenerateDefaultRandomNickname() {
    // Not the rules' stream: a seeded run plays the same whether or not it begins with a new player.
    return "Player" + std::to_string(engine::VisualRandom().Range(1000, 9999));
}

std::string NicknamesProvider::SelectRandomRealNickname() const {
    return common::Extensions::SelectRandomLine(_nicknames);
}

std::string NicknamesProvider::GenerateNicknameForBot() const {
    const bool isFromList = defaultNicknamesPercentage >= engine::GameRandom().Range(0, 100);
    return isFromList ? SelectRandomRealNickname() : GenerateDefaultRandomNickname();
}

void NicknamesProvider::WhenLoaded() {
    _nicknames = engine::Service<engine::IFiles>().Read(textAsset);
    if (_nicknames.ends_with('\n')) {
        _nicknames.pop_back();  // or an empty line could be drawn
    }
}

}  // namespace battlefield
