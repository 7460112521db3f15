/*
 * Turns the board game's records and other data into JSON text. Each record is first converted
 * through its codec, then Write strips the null members and dumps the rest. MatchStartupData gets
 * its own codec here, which shortens nested objects to what a reader needs.
 */
#include "Game/Common/LoggerSystem/Serializers/JsonSerializer.h"

#include "Game/Boot/Levels/StageConfig.h"
#include "Game/Legacy/BoardEvents/BoardGameEvents.h"

/// For reading by people: the stage by its id, and the bonuses by their number.
template <>
struct engine::Codec<battlefield::MatchStartupData> {
    // There is only a writing half, as an id and a number are not enough to rebuild the stage and
    // the bonuses.
    static Json Write(const battlefield::MatchStartupData& data) {
        Json spells = Json::Array();
        for (const battlefield::DeckSpell& spell : data.Spells) {
            spells.Push(Json::Members{{"Level", spell.Level},
                                      {"SpellId", ToJson(spell.SpellId)},
                                      {"BaseDamage", spell.BaseDamage},
                                      {"SecondDamage", spell.SecondDamage},
                                      {"Variant", ToJson(spell.Variant)}});
        }
        // A missing stage becomes a null, which JsonSerializer::Write then leaves out altogether.
        return Json::Members{{"Spells", spells},
                             {"StageConfig", data.StageConfig ? Json(data.StageConfig->stageId) : Json()},
                             {"Health", data.Health},
                             {"StartBonuses", static_cast<int>(data.StartBonuses.size())},
                             {"PreviousStageId", ToJson(data.PreviousStageId)},
                             {"LevelLoot", ToJson(data.LevelLoot)}};
    }
};

namespace common {
namespace {

using engine::Json;

// Builds a cleaned copy, going down through nested objects and lists, and leaves the input
// unchanged.
Json WithoutNullMembers(const Json& json) {
    if (json.IsObject()) {
        Json object = Json::Members();
        for (const auto& [name, value] : json.AsObject()) {
            // Only the null member itself goes: {"a":null,"b":{"c":null}} becomes {"b":{}}, with
            // the emptied object still in place.
            if (!value.IsNull()) {
                object.Set(name, WithoutNullMembers(value));
            }
        }
        return object;
    }
    if (json.IsArray()) {
        Json list = Json::Array();
        for (const Json& item : json.AsArray()) {
            // Nulls in a list are kept, so the other items hold their positions: [1,null,2] stays
            // as it is.
            list.Push(WithoutNullMembers(item));
        }
        return list;
    }
    return json;
}

}  // namespace

std::string JsonSerializer::Serialize(const IGameEvent& gameEvent) const {
    // ToJson picks its codec by static type, so the record's real type has to be found first. A
    // new kind of record needs its own branch here.
    if (const auto* move = dynamic_cast<const legacy::PlayerMoveEvent*>(&gameEvent)) {
        return Write(engine::ToJson(*move));
    }
    if (const auto* spell = dynamic_cast<const legacy::PlayerSpellEvent*>(&gameEvent)) {
        return Write(engine::ToJson(*spell));
    }
    if (const auto* start = dynamic_cast<const legacy::MatchStartEvent*>(&gameEvent)) {
        return Write(engine::ToJson(*start));
    }
    if (const auto* finish = dynamic_cast<const legacy::MatchFinishEvent*>(&gameEvent)) {
        return Write(engine::ToJson(*finish));
    }
    // The records of StageEvents.h end here too, since none of the branches matches them.
    throw NotSupportedError("Json", gameEvent);
}

std::string JsonSerializer::Write(const Json& json) {
    return WithoutNullMembers(json).Dump();
}

}  // namespace common
