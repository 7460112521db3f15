#include <deque>
#include <functional>
#include <numeric>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Scene/UpdateList.h"

using namespace engine;

namespace {

struct Member {
    int id = 0;
    int slot = UpdateList<Member>::Unlisted;
    std::vector<int>* calls = nullptr;
    std::function<void()> reaction;  // once, at the next call

    void Hook() {
        calls->push_back(id);
        if (reaction) {
            std::exchange(reaction, nullptr)();
        }
    }
};

class UpdateLists : public ::testing::Test {
protected:
    UpdateLists() {
        for (int id = 0; id < 150; ++id) {
            members.push_back({.id = id, .calls = &calls});
            list.Add(members.back());
        }
    }

    std::vector<int> Run() {
        calls.clear();
        list.Run();
        return calls;
    }

    /// The ids that are listed and awake, in order.
    std::vector<int> Expected(const std::function<bool(int)>& isCalled) const {
        std::vector<int> ids;
        for (const int id : order) {
            if (isCalled(id)) {
                ids.push_back(id);
            }
        }
        return ids;
    }

    std::deque<Member> members;  // stays where it is as it grows
    std::vector<int> order = Ids(150);
    std::vector<int> calls;
    UpdateList<Member> list{&Member::Hook, &Member::slot};

    static std::vector<int> Ids(int count) {
        std::vector<int> ids(static_cast<size_t>(count));
        std::iota(ids.begin(), ids.end(), 0);
        return ids;
    }
};

// The members span three words of the list's bits, so the cases cross their edges.
TEST_F(UpdateLists, RestingMembersKeepTheirPlaceThroughHolesAndCompaction) {
    const auto isResting = [](int id) { return id % 3 == 0 || (id >= 60 && id < 70); };
    for (Member& member : members) {
        if (isResting(member.id)) {
            list.Rest(member);
        }
    }
    EXPECT_EQ(Run(), Expected([&](int id) { return !isResting(id); }));

    // Removing more than half closes the holes at the next run, which renumbers the rest.
    const auto isRemoved = [](int id) { return id % 4 != 1; };
    for (Member& member : members) {
        if (isRemoved(member.id)) {
            list.Remove(member);
        }
    }
    EXPECT_EQ(Run(), Expected([&](int id) { return !isResting(id) && !isRemoved(id); }));
    for (Member& member : members) {
        list.Wake(member);  // the removed ones stay out
    }
    EXPECT_EQ(Run(), Expected([&](int id) { return !isRemoved(id); }));

    // One that joins again comes last, awake, even after resting.
    list.Rest(members[5]);
    list.Remove(members[5]);
    list.Add(members[5]);
    std::erase(order, 5);
    order.push_back(5);
    EXPECT_EQ(Run(), Expected([&](int id) { return !isRemoved(id); }));
}

TEST_F(UpdateLists, ARunSeesTheRestsAndWakesOfItsOwnCalls) {
    for (const int id : {10, 90, 100, 140}) {
        list.Rest(members[id]);
    }
    members[5].reaction = [&] { list.Wake(members[100]); };  // further on: runs now
    members[63].reaction = [&] { list.Wake(members[10]); };  // behind: waits for the next run
    members[64].reaction = [&] { list.Rest(members[70]); };  // further on: skipped now
    members[80].reaction = [&] {
        list.Remove(members[128]);
        members.push_back({.id = 150, .calls = &calls});
        list.Add(members.back());  // joined during the run: waits
        list.Wake(members[140]);
        list.Wake(members[90]);  // in the same word of bits
    };
    members[149].reaction = [&] { list.Rest(members[149]); };  // itself, after its call
    order.push_back(150);
    EXPECT_EQ(Run(), Expected([](int id) { return id != 10 && id != 70 && id != 128 && id < 150; }));
    EXPECT_EQ(Run(), Expected([](int id) { return id != 70 && id != 128 && id != 149; }));
}

}  // namespace
