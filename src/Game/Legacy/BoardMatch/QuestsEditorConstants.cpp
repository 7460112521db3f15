/*
 * Builds quest ids and asset names, and splits such ids back into their parts.
 */
#include "Game/Legacy/BoardMatch/QuestsEditorConstants.h"

#include <fmt/format.h>

#include "Engine/Core/Errors.h"
#include "Engine/Core/Strings.h"

namespace legacy {

std::string QuestsEditorConstants::GenerateQuestConfigId(PrefixName prefix, int questId, int questSeriesId) {
    return GetPrefixName(prefix) + GenerateNameForQuestConfigAsset("", questId, questSeriesId);
}

std::string QuestsEditorConstants::GenerateNameForQuestConfigAsset(const std::string& lastPartFileName,
                                                                   int questId, int questSeriesId) {
    // The series comes first in the text, the reverse of the parameters: quest 12 of series 3
    // gives "3.12".
    return fmt::format("{}.{}{}", questSeriesId, questId, lastPartFileName);
}

PrefixName QuestsEditorConstants::TryParsePrefix(std::string_view prefix) {
    const std::optional<PrefixName> name = engine::ParseEnum<PrefixName>(prefix);
    if (!name) {
        throw engine::ArgumentError("prefix", fmt::format("'{}' is no quest prefix.", prefix));
    }
    return *name;
}

std::optional<QuestId> QuestsEditorConstants::TryParseQuestId(std::string_view id) {
    constexpr std::string_view Digits = "0123456789";
    // Cuts up to `length` characters off the front of `id`. A search that finds nothing passes
    // `npos`, which takes all that is left.
    const auto take = [&id](size_t length) {
        const std::string_view taken = id.substr(0, length);
        id.remove_prefix(taken.size());
        return taken;
    };
    // "quest_3.12" is cut into "quest_", "3", "." and "12". What follows the second number isn't
    // looked at, so a name with a last part added, like "3.12_old", still reads as series 3, quest
    // 12.
    const std::string_view prefix = take(id.find_first_of(Digits));
    const std::optional<int> series = engine::ParseInt(take(id.find_first_not_of(Digits)));
    const bool hasPoint = take(1) == ".";
    const std::optional<int> quest = engine::ParseInt(take(id.find_first_not_of(Digits)));
    if (!series || !hasPoint || !quest) {
        return std::nullopt;
    }
    return QuestId{engine::ParseEnum<PrefixName>(prefix).value_or(PrefixName::none), *quest, *series};
}

}  // namespace legacy
