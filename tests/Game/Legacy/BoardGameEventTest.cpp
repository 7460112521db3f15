/*
 * Builds four kinds of event and checks the text that a CSV, a log-line and a JSON serializer give
 * for some of them. All three must refuse a rating event with an error that names its type.
 */
#include "Game/Common/LoggerSystem/Serializers/JsonSerializer.h"
#include "Game/Legacy/BoardEvents/BoardGameEvents.h"
#include "Game/Legacy/BoardEvents/BoardGameSerializers.h"
#include "Support/EngineTest.h"

using namespace common;
using namespace legacy;
using namespace testing;

namespace {

using BoardGameEvents = support::EngineTest;

TEST_F(BoardGameEvents, AreWrittenInEachForm) {
    const PlayerMoveEvent move(7, {}, "White", 12, 28, "Pawn");
    const PlayerSpellEvent spell(7, "Black", 3, "Frost");
    const MatchStartEvent start(7, {}, {{"Fire", "Ice"}, 2}, {{"Air"}, 3}, "Pvp", {.Health = 10}, 0.5f, 1);
    const MatchFinishEvent finish(7, {}, boot::MatchResult::GiveUp, 90);

    const CsvGameEventSerializer csv;
    EXPECT_EQ(csv.Serialize(move), "7,White,12,28,Pawn,-");
    // The row leaves out the 3 that the event was built with.
    EXPECT_EQ(csv.Serialize(spell), "7,Black,Frost,-,-");

    const StringGameEventSerializer line;
    EXPECT_THAT(line.Serialize(move),
                MatchesRegex(R"(\[Logger\] \[MoveEvent\] \[..:..:00\] ID: 7, Team: White, .*: -)"));
    EXPECT_THAT(line.Serialize(start), EndsWith("] Id: 7\nFire Ice \nAir "));
    EXPECT_THAT(line.Serialize(finish), EndsWith("] ID: 7, Result: GiveUp"));

    const JsonSerializer json;
    EXPECT_EQ(json.Serialize(finish),
              R"({"Id":7,"Time":"1970-01-01T00:00:00.000Z","MatchResult":3,"DurationSeconds":90})");
    // This structure was built with Health alone, so its own spell list is empty although both
    // teams carry spells.
    EXPECT_THAT(json.Serialize(start), HasSubstr(R"("MatchData":{"Spells":[],"Health":10,)"));

    // Going through the interface holds each serializer to the same refusal.
    for (const IGameEventSerializer* serializer :
         std::vector<const IGameEventSerializer*>{&csv, &line, &json}) {
        EXPECT_THAT([&] { serializer->Serialize(RatingUpEvent({}, 100, {})); },
                    ThrowsMessage<NotSupportedError>(HasSubstr("RatingUpEvent")));
    }
}

}  // namespace
