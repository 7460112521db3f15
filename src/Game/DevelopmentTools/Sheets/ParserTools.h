// What the designers' import tools share beside the parsers.
#pragma once

#include <string>

#include "Engine/Assets/Asset.h"

namespace devtools {

class IParserTool {
public:
    virtual ~IParserTool() = default;

    virtual void StartParse() = 0;
    virtual bool IsLoadingNow() const = 0;
};

/// The base of a tool's settings.
class ParserTools : public engine::Asset {};

/// The settings of a computer opponent.
struct BotUpdateData {
    int Id = 0;
    std::string Nickname;
    int Rating = 0;
    int MinSearchDepth = 0;
    int MaxSearchDepth = 0;
    float MistakeChance = 0;
    int MinMistakeLevel = 0;
    int MaxMistakeLevel = 0;
    int MinSmartLevel = 0;
    int MaxSmartLevel = 0;
    int DelayMoveSeconds = 0;
    int DelayCastSpellSeconds = 0;
    int SpellPower = 0;
    int Slots = 0;
};

}  // namespace devtools
