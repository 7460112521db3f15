/*
 * Checks how damaged data is repaired and how the repair is reported. A lenient Reader fills a
 * record and puts what it could not take into a list of faults; a Mender takes that list over, and
 * Enums walks the record, replacing bad values from a fallback or removing them. Identity and
 * OneOfEach are set before Enums, since they decide whether an item is mended or dropped whole.
 * Rules such as Clamp and KeepItems may follow, and Notes then tells, per value, what it was and
 * what it is now.
 */
#include <cmath>
#include <limits>

#include <gmock/gmock.h>

#include "Engine/Assets/Mender.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The numbers between 1 and 5 have no name, which gives the tests values that fit the type but
// mean nothing.
enum class Metal { Iron = 1, Gold = 5 };
ENGINE_ENUM(Metal, Iron, Gold)

struct Coin {
    Metal metal = Metal::Iron;
    int weight = 0;
    Metal rim = Metal::Gold;

    ENGINE_FIELDS(Coin, metal, weight, rim)
};

// Holds an enum in the places where one can occur: alone, optional, in a list, as a map's key and
// value, and inside nested records. What happens to a bad one depends on that place.
struct Hoard {
    Metal favourite = Metal::Iron;
    std::optional<Metal> second;
    std::vector<Metal> metals;
    OrderedMap<Metal, int> counts;
    OrderedMap<int, Metal> shelves;
    std::vector<Coin> coins;
    std::optional<Coin> lucky;

    ENGINE_FIELDS(Hoard, favourite, second, metals, counts, shelves, coins, lucky)
};

// The cast is well defined although no enumerator has this number, since a scoped enum can hold
// the values of its underlying int.
constexpr auto Copper = static_cast<Metal>(3);

TEST(Mender, AnUnknownEnumNumberFallsBackOrLeavesWhereverItIs) {
    Hoard hoard{.favourite = Copper,
                .second = Copper,
                .metals = {Metal::Gold, Copper},
                .counts = {{Copper, 2}, {Metal::Gold, 1}},
                .shelves = {{4, Copper}, {5, Metal::Iron}},
                .coins = {{.metal = Metal::Gold, .rim = Copper}, {.metal = Copper, .weight = 3}},
                .lucky = Coin{.metal = Copper}};
    // Only `favourite` has a counterpart to fall back on: the lists and maps here are empty, so
    // bad entries in those leave.
    Hoard fallback{.favourite = Metal::Gold};
    Mender mender("hoard");
    // Makes the metal decide what a coin is. A coin with an unknown metal leaves as a whole, while
    // an unknown rim is only set back to its default, 5.
    mender.Identity(&Coin::metal);
    mender.Enums("", hoard, fallback);

    EXPECT_EQ(hoard.favourite, Metal::Gold);
    EXPECT_EQ(hoard.second, std::nullopt);
    EXPECT_THAT(hoard.metals, ElementsAre(Metal::Gold));
    EXPECT_THAT(hoard.counts.Keys(), ElementsAre(Metal::Gold));
    EXPECT_THAT(hoard.shelves.Keys(), ElementsAre(5));
    ASSERT_EQ(hoard.coins.size(), 1u);
    EXPECT_EQ(hoard.coins[0].rim, Metal::Gold);
    EXPECT_EQ(hoard.lucky, std::nullopt);
    // Notes give the places as they were before anything was removed. A key without a name is
    // written as its number, so counts[3] here but counts[Gold] further down.
    EXPECT_THAT(
        mender.Notes(),
        ElementsAre("hoard: favourite was 3, is now 5", "hoard: second was 3, is now null",
                    "hoard: metals[1] was 3, is now removed", "hoard: counts[3] was 2, is now removed",
                    "hoard: shelves[4] was 3, is now removed", "hoard: coins[0].rim was 3, is now 5",
                    R"(hoard: coins[1] was {"metal":3,"weight":3,"rim":5}, is now removed)",
                    R"(hoard: lucky was {"metal":3,"weight":0,"rim":5}, is now null)"));
}

TEST(Mender, KnownValuesAndRulesThatHoldLeaveNoNote) {
    Hoard hoard{.second = Metal::Gold, .metals = {Metal::Iron}, .coins = {{.weight = 2}}};
    Mender mender("hoard");
    mender.Enums("", hoard, Hoard());
    // 2 lies within 0 to 5, and there is nothing to restore from an empty map, so both rules hold
    // already and must stay silent.
    mender.Clamp("coins[0].weight", hoard.coins[0].weight, 0, 5);
    mender.Restore("counts", hoard.counts, {});
    EXPECT_THAT(mender.Notes(), IsEmpty());
}

TEST(Mender, RulesClampKeepAndPutBack) {
    Hoard hoard{.metals = {Metal::Iron, Metal::Gold, Metal::Iron}, .counts = {{Metal::Gold, -1}}};
    int weight = 9;
    Mender mender("hoard");
    mender.Clamp("weight", weight, 0, 5);
    // The rule gets the item's index as well as its value; here it drops the item at 1, the Gold,
    // and the two Irons close up.
    mender.KeepItems("metals", hoard.metals, [](size_t index, Metal) { return index != 1; });
    mender.KeepEntries("counts", hoard.counts, [](Metal, int count) { return count >= 0; });
    // Adds the entry of the given map that is missing and notes it as such. The Gold entry removed
    // just before does not come back, as the given map has none.
    mender.Restore("counts", hoard.counts, {{Metal::Iron, 4}});
    EXPECT_EQ(weight, 5);
    EXPECT_THAT(hoard.metals, ElementsAre(Metal::Iron, Metal::Iron));
    EXPECT_THAT(mender.Notes(),
                ElementsAre("hoard: weight was 9, is now 5", "hoard: metals[1] was 5, is now removed",
                            "hoard: counts[Gold] was -1, is now removed",
                            "hoard: counts[Iron] was missing, is now 4"));
}

struct Ledger {
    int count = 0;
    float share = 0;
    double weight = 0;
    std::string name;
    std::vector<int> tallies;
    OrderedMap<Metal, int> counts;
    OrderedMap<int, Coin> vaults;
    std::optional<Coin> lucky;

    ENGINE_FIELDS(Ledger, count, share, weight, name, tallies, counts, vaults, lucky)
};

/// Reads tolerantly and mends against `fallback`.
std::vector<std::string> ReadAndMend(const Json& json, Ledger& ledger, const Ledger& fallback) {
    // Passing this list makes the reader collect faults and go on. Without it the same lenient
    // read throws, as the next test shows.
    std::vector<ReadFault> faults;
    ledger = Read<Ledger>(Reader(json, "ledger", ReadMode::Lenient, faults));
    // The faults are moved into the mender, so the notes can quote the stored value even where the
    // record now holds something else.
    Mender mender("ledger", std::move(faults));
    mender.Enums("", ledger, fallback);
    return mender.Notes();
}

TEST(Mender, AValueThatCannotBeReadCostsOnlyItselfWhereverItIs) {
    // Mixes values of the wrong type with numbers out of range. The first kind falls back or
    // leaves; the second goes to the nearest bound, so 1e300 becomes the largest float in `share`
    // but fits as it is in `weight`.
    const Json json = Json::Parse(
        R"({"count": "ten", "share": 1e300, "weight": 1e300, "name": 7, "tallies": [1, "two", 1e12],
            "counts": {"Gold": "x", "Iron": 2, "Tin": 1}, "vaults": {"1": {"metal": 5, "weight": 3.5}},
            "lucky": {"weight": -1e20}})");
    EXPECT_THROW(Read<Ledger>(Reader(json, "ledger", ReadMode::Lenient)), LoadError);
    Ledger ledger;
    const std::vector<std::string> notes =
        ReadAndMend(json, ledger, {.count = 4, .name = "none", .counts = {{Metal::Gold, 9}}});

    EXPECT_EQ(ledger.count, 4);
    EXPECT_EQ(ledger.share, std::numeric_limits<float>::max());
    EXPECT_EQ(ledger.weight, 1e300);
    EXPECT_EQ(ledger.name, "none");
    // "two" leaves and 1e12 is cut to the largest int, which moves up to index 1; its note still
    // says tallies[2].
    EXPECT_THAT(ledger.tallies, ElementsAre(1, std::numeric_limits<int>::max()));
    EXPECT_EQ(ledger.counts, (OrderedMap<Metal, int>{{Metal::Gold, 9}, {Metal::Iron, 2}}));
    EXPECT_EQ(ledger.vaults.At(1).weight, 0);
    EXPECT_EQ(ledger.vaults.At(1).metal, Metal::Gold);
    EXPECT_EQ(ledger.lucky->weight, std::numeric_limits<int>::min());
    // The note on the unknown key Tin comes last, out of the order of the fields.
    EXPECT_THAT(
        notes,
        ElementsAre(R"(ledger: count was "ten", is now 4)", "ledger: share was 1e+300, is now 3.4028235e+38",
                    R"(ledger: name was 7, is now "none")", R"(ledger: tallies[1] was "two", is now removed)",
                    "ledger: tallies[2] was 1000000000000.0, is now 2147483647",
                    R"(ledger: counts[Gold] was "x", is now 9)", "ledger: vaults[1].weight was 3.5, is now 0",
                    "ledger: lucky.weight was -1e+20, is now -2147483648",
                    "ledger: counts[Tin] was 1, is now removed"));
}

TEST(Mender, AnItemWhoseIdentityCannotBeReadLeavesWholeWithOneNote) {
    // Of the wrong type, a fraction, and beyond what its type holds.
    const Json json = Json::Parse(
        R"({"vaults": {"1": {"weight": "x", "metal": [5]}, "2": {"metal": 5, "weight": 2},
            "3": {"metal": 1e20, "rim": "x"}}, "lucky": {"metal": 1.5, "weight": 1e20}})");
    std::vector<ReadFault> faults;
    Ledger ledger = Read<Ledger>(Reader(json, "ledger", ReadMode::Lenient, faults));
    Mender mender("ledger", std::move(faults));
    // With the metal as identity, an unreadable one costs the whole coin. Vault 2, whose metal can
    // be read, is the only one left.
    mender.Identity(&Coin::metal);
    mender.Enums("", ledger, Ledger());
    EXPECT_THAT(ledger.vaults.Keys(), ElementsAre(2));
    EXPECT_EQ(ledger.vaults.At(2).weight, 2);
    EXPECT_EQ(ledger.lucky, std::nullopt);
    // An item's other faults are folded into its single note. The text shows stored values where
    // reading failed and defaults where nothing was given: "weight":"x" beside "rim":5.
    EXPECT_THAT(mender.Notes(),
                ElementsAre(R"(ledger: vaults[1] was {"metal":[5],"weight":"x","rim":5}, is now removed)",
                            R"(ledger: vaults[3] was {"metal":1e+20,"weight":0,"rim":"x"}, is now removed)",
                            R"(ledger: lucky was {"metal":1.5,"weight":1e+20,"rim":5}, is now null)"));
}

TEST(Mender, AnItemThatLeavesItsIdentityOutLeavesWhereAnotherStatesItInAListOfOneOfEach) {
    // Reads and mends one text, then returns the weights of the coins left together with the
    // notes. The weights serve as labels that tell which coins stayed.
    const auto mend = [](std::string_view text, bool isOneOfEach) {
        std::vector<ReadFault> faults;
        Hoard hoard = Read<Hoard>(Reader(Json::Parse(text), "hoard", ReadMode::Lenient, faults));
        Mender mender("hoard", std::move(faults));
        mender.Identity(&Coin::metal);
        if (isOneOfEach) {
            // Tells the mender that a list of coins may hold a metal once only. It has to be set
            // before Enums, which does the removing.
            mender.OneOfEach<Coin>();
        }
        mender.Enums("", hoard, Hoard());
        std::vector<int> weights;
        for (const Coin& coin : hoard.coins) {
            weights.push_back(coin.weight);
        }
        return std::pair(weights, mender.Notes());
    };
    // Left out, null, and with a member that cannot be read, which goes with it.
    const std::string_view stated = R"({"coins": [{"weight": 1}, {"metal": 5, "weight": 2},
        {"metal": null, "weight": "x"}, {"metal": 1, "weight": 3}, {"rim": 1, "weight": 4}]})";
    // Coins 0, 2 and 4 would take the default metal, 1, but coin 3 states it, so they leave. The
    // coins that state a metal, with weights 2 and 3, stay.
    EXPECT_EQ(mend(stated, true),
              std::pair(std::vector{2, 3},
                        std::vector<std::string>{
                            R"(hoard: coins[0] was {"metal":1,"weight":1,"rim":5}, is now removed)",
                            R"(hoard: coins[2] was {"metal":1,"weight":"x","rim":5}, is now removed)",
                            R"(hoard: coins[4] was {"metal":1,"weight":4,"rim":1}, is now removed)"}));
    // Without an item that states it, the default stands; and a list that may repeat an identity keeps all.
    const std::string_view unstated = R"({"coins": [{"weight": 1}, {"metal": 5, "weight": 2}]})";
    EXPECT_EQ(mend(unstated, true), std::pair(std::vector{1, 2}, std::vector<std::string>{}));
    // Coin 2 stays here, and its unreadable weight becomes 0.
    EXPECT_EQ(mend(stated, false).first, (std::vector{1, 2, 0, 3, 4}));
}

// Values that no stored text holds, but that a reader may meet all the same.
TEST(Mender, NotANumberTakesTheFallbackInfinityItsBoundAndAValueNotTakenAsStoredKeepsOneNote) {
    Json json;
    json.Set("share", std::nan(""));
    // 2 to the power of 40 is 1099511627776, far beyond an int, so the value is cut on reading and
    // then again by the Clamp below.
    json.Set("count", int64_t{1} << 40);
    json.Set("weight", -std::numeric_limits<double>::infinity());
    json.Set("name", 7);
    Ledger ledger;
    std::vector<ReadFault> faults;
    ledger = Read<Ledger>(Reader(json, "ledger", ReadMode::Lenient, faults));
    Mender mender("ledger", std::move(faults));
    mender.Enums("", ledger, {.share = 0.5F});
    mender.Clamp("count", ledger.count, 0, 100);
    // The stored 7 is no string and the fallback's name is empty, so the test fails and "new" is
    // put in.
    mender.ResetUnless("name", ledger.name, std::string("new"),
                       [](const std::string& name) { return !name.empty(); });
    EXPECT_EQ(ledger.share, 0.5F);
    EXPECT_EQ(ledger.count, 100);
    EXPECT_EQ(ledger.weight, std::numeric_limits<double>::lowest());
    EXPECT_EQ(ledger.name, "new");
    // A value changed in two stages gets one note, from what was stored to what stands at the end.
    // The notes follow the order of Ledger's fields, not that of the Set calls.
    EXPECT_THAT(mender.Notes(), ElementsAre("ledger: count was 1099511627776, is now 100",
                                            "ledger: share was NaN, is now 0.5",
                                            "ledger: weight was -Infinity, is now -1.7976931348623157e+308",
                                            R"(ledger: name was 7, is now "new")"));
}

}  // namespace
