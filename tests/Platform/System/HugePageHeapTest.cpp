#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "Platform/System/HugePageHeap.h"

namespace {

TEST(HugePageHeap, LendsOnlyWhereTheSettingInForceAllowsAsking) {
    using platform::HugePageHeap;
    EXPECT_TRUE(HugePageHeap::LendsOnRequest("always [madvise] never\n"));
    EXPECT_TRUE(HugePageHeap::LendsOnRequest("[always] madvise never\n"));
    EXPECT_FALSE(HugePageHeap::LendsOnRequest("always madvise [never]\n"));
    EXPECT_FALSE(HugePageHeap::LendsOnRequest(""));
}

/// The flags of each mapping of the heap, as the system reports them.
std::vector<std::string> HeapFlags() {
    std::ifstream smaps("/proc/self/smaps");
    std::vector<std::string> flags;
    bool inHeap = false;
    for (std::string line; std::getline(smaps, line);) {
        if (line.ends_with("[heap]")) {
            inHeap = true;
        } else if (inHeap && line.starts_with("VmFlags:")) {
            flags.push_back(line + " ");
            inHeap = false;
        }
    }
    return flags;
}

/// Whether this system's setting lends huge pages to memory that asks, as the heap reads it.
bool SystemLends() {
    std::ifstream file("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string setting;
    std::getline(file, setting);
    return file && platform::HugePageHeap::LendsOnRequest(setting);
}

TEST(HugePageHeap, AdvisesAllTheHeapAsItGrowsOnlyWhereTheSystemLends) {
    platform::HugePageHeap heap;
    ASSERT_EQ(heap.IsEnabled(), SystemLends());
    if (!heap.IsEnabled()) {
        // Growing asks for nothing, and the heap stays off.
        heap.Advise();
        EXPECT_FALSE(heap.IsEnabled());
        return;
    }
    const void* const end = sbrk(0);
    constexpr std::size_t Block = std::size_t{64} << 10;  // under the size that gets a mapping of its own
    std::vector<std::unique_ptr<char[]>> blocks;
    for (std::size_t total = 0; total < 2 * platform::HugePageHeap::GrowthStep; total += Block) {
        blocks.push_back(std::make_unique<char[]>(Block));
    }
    // An allocator that keeps off the heap, as the address sanitizer's does, never moves its end, so the test
    // may grow it by hand and give it back after.
    const auto byHand = static_cast<intptr_t>(sbrk(0) == end ? 2 * platform::HugePageHeap::GrowthStep : 0);
    ASSERT_NE(sbrk(byHand), reinterpret_cast<void*>(-1));
    heap.Advise();
    const std::vector<std::string> flags = HeapFlags();
    sbrk(-byHand);
    ASSERT_FALSE(flags.empty());
    for (const std::string& line : flags) {
        EXPECT_NE(line.find(" hg "), std::string::npos) << line;
    }
}

}  // namespace
