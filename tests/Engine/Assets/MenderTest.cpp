#include <gmock/gmock.h>

#include "Engine/Assets/Mender.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

enum class Metal { Iron = 1, Gold = 5 };
ENGINE_ENUM(Metal, Iron, Gold)

struct Coin {
    Metal metal = Metal::Iron;
    int weight = 0;
    Metal rim = Metal::Gold;

    ENGINE_FIELDS(Coin, metal, weight, rim)
};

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

constexpr auto Copper = static_cast<Metal>(3);

TEST(Mender, AnUnknownEnumNumberFallsBackOrLeavesWhereverItIs) {
    Hoard hoard{.favourite = Copper,
                .second = Copper,
                .metals = {Metal::Gold, Copper},
                .counts = {{Copper, 2}, {Metal::Gold, 1}},
                .shelves = {{4, Copper}, {5, Metal::Iron}},
                .coins = {{.metal = Metal::Gold, .rim = Copper}, {.metal = Copper, .weight = 3}},
                .lucky = Coin{.metal = Copper}};
    Hoard fallback{.favourite = Metal::Gold};
    Mender mender("hoard");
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
    mender.Clamp("coins[0].weight", hoard.coins[0].weight, 0, 5);
    mender.Restore("counts", hoard.counts, {});
    EXPECT_THAT(mender.Notes(), IsEmpty());
}

TEST(Mender, RulesClampKeepAndPutBack) {
    Hoard hoard{.metals = {Metal::Iron, Metal::Gold, Metal::Iron}, .counts = {{Metal::Gold, -1}}};
    int weight = 9;
    Mender mender("hoard");
    mender.Clamp("weight", weight, 0, 5);
    mender.KeepItems("metals", hoard.metals, [](size_t index, Metal) { return index != 1; });
    mender.KeepEntries("counts", hoard.counts, [](Metal, int count) { return count >= 0; });
    mender.Restore("counts", hoard.counts, {{Metal::Iron, 4}});
    EXPECT_EQ(weight, 5);
    EXPECT_THAT(hoard.metals, ElementsAre(Metal::Iron, Metal::Iron));
    EXPECT_THAT(mender.Notes(),
                ElementsAre("hoard: weight was 9, is now 5", "hoard: metals[1] was 5, is now removed",
                            "hoard: counts[Gold] was -1, is now removed",
                            "hoard: counts[Iron] was missing, is now 4"));
}

}  // namespace
