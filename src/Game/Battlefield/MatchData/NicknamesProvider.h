#pragma once

#include <string>

#include "Engine/Assets/Asset.h"

namespace battlefield {

/// Makes up nicknames for new players and for bots.
class NicknamesProvider final : public engine::Asset {
public:
    /// "Player" and four digits.
    static std::string GenerateDefaultRandomNickname();

    std::string SelectRandomRealNickname() const;
    std::string GenerateNicknameForBot() const;

private:
    void WhenLoaded() override;

    int defaultNicknamesPercentage = 60;  // a bot's chance of a name from the list
    std::string textAsset;                // the path of a text with one nickname a line
    std::string _nicknames;

    ENGINE_FIELDS(NicknamesProvider, defaultNicknamesPercentage, textAsset)
};

}  // namespace battlefield
