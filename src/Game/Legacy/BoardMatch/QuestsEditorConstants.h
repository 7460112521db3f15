#pragma once

#include <optional>
#include <string>

#include "Engine/Core/Enum.h"

namespace legacy {

enum class PrefixName { none = 0, quest_ = 1, dm_ = 2, pvp_ = 3 };
ENGINE_ENUM(PrefixName, none, quest_, dm_, pvp_)

/// The parts of an id like "quest_3.12": series 3, quest 12.
struct QuestId {
    PrefixName prefixName = PrefixName::none;
    int questId = -1;
    int questSeriesId = -1;

    bool operator==(const QuestId&) const = default;
};

/// How the board game's quests and their assets are named.
class QuestsEditorConstants {
public:
    static constexpr const char* IdPattern = R"((\d+)\.(\d+))";
    static constexpr const char* PrefixPattern = R"(^(\D*))";

    static std::string GetPrefixName(PrefixName prefix) { return engine::EnumName(prefix); }
    static std::string GenerateRegexPattern(PrefixName prefix) { return GetPrefixName(prefix) + IdPattern; }
    static std::string ParseIdStringRegex() { return std::string(PrefixPattern) + IdPattern; }

    static std::string GenerateQuestConfigId(PrefixName prefix, int questId, int questSeriesId);
    static std::string GenerateNameForQuestConfigAsset(const std::string& lastPartFileName, int questId,
                                                       int questSeriesId);

    /// Throws for a name that is no prefix.
    static PrefixName TryParsePrefix(std::string_view prefix);
    /// Nothing for a text of another shape. An unknown prefix reads as `none`.
    static std::optional<QuestId> TryParseQuestId(std::string_view id);
};

}  // namespace legacy
