#include "Engine/Animation/Rig.h"
#include "Support/EngineTest.h"

using namespace engine;
using testing::ElementsAreArray;

namespace {

std::vector<size_t> Members(const ChannelSet& set) {
    std::vector<size_t> members;
    set.ForEach([&](size_t channel) { members.push_back(channel); });
    return members;
}

// The first words lie in the set and the rest apart; these cross from the one to the other.
TEST(ChannelSet, KeepsChannelsOnEitherSideOfEveryWordInOrder) {
    const std::vector<size_t> channels = {0, 1, 63, 64, 127, 128, 191, 192, 300};
    ChannelSet set;
    for (auto channel = channels.rbegin(); channel != channels.rend(); ++channel) {
        set.Add(*channel);
    }
    EXPECT_THAT(Members(set), ElementsAreArray(channels));
    for (const size_t channel : channels) {
        EXPECT_EQ(set.Word(channel / 64) >> (channel % 64) & 1, 1u) << channel;
    }
    EXPECT_EQ(set.Word(set.WordCount()), 0u);

    ChannelSet copy;
    copy.Add(5);
    copy.Add(set);
    set.Remove(64);
    set.Remove(300);
    set.Remove(5000);
    EXPECT_THAT(Members(set), ElementsAreArray({0, 1, 63, 127, 128, 191, 192}));
    EXPECT_THAT(Members(copy), ElementsAreArray({0, 1, 5, 63, 64, 127, 128, 191, 192, 300}));

    for (const size_t channel : {0, 1, 63, 127, 191, 192}) {
        set.Remove(channel);
    }
    EXPECT_FALSE(set.IsEmpty());
    set.Remove(128);
    EXPECT_TRUE(set.IsEmpty());
    copy.Clear();
    EXPECT_TRUE(copy.IsEmpty());
    EXPECT_THAT(Members(copy), testing::IsEmpty());
}

// Showing a channel may bind more, even past the words that the set holds in itself.
TEST(ChannelSet, AVisitMayAddChannelsOfTheWordsAfterIt) {
    ChannelSet set;
    set.Add(3);
    std::vector<size_t> visited;
    set.ForEach([&](size_t channel) {
        visited.push_back(channel);
        if (channel < 200) {
            set.Add(channel * 64);
        }
    });
    EXPECT_THAT(visited, ElementsAreArray({3, 192, 12288}));
}

}  // namespace
