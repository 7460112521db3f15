#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace platform {

/// Backs the heap with huge pages where the system lends them on request. A battle's objects lie over far
/// more small pages than the processor keeps the addresses of, and every frame visits most of them, so
/// without this many reads first walk the page tables.
///
/// The heap grows in large steps, and each call advises what it has grown by since the last, before the
/// allocator has touched much of it: only untouched memory comes in huge pages.
class HugePageHeap {
public:
    /// How far the heap grows at once. A huge page is 2 MiB, and only one that lies wholly inside the
    /// advised heap is used.
    static constexpr std::size_t GrowthStep = std::size_t{32} << 20;

    HugePageHeap();

    /// Advises the heap's new part, if it has grown since the last call. Otherwise only compares. Where the
    /// system refuses, it logs a warning once, and the heap keeps small pages.
    void Advise();

    bool IsEnabled() const { return _isEnabled && !_isRefused; }

    /// Whether the system's setting, the text of its `enabled` file, lends huge pages to memory that asks.
    static bool LendsOnRequest(std::string_view setting);

private:
    /// False only where the system refuses the advice.
    bool AdviseGrowth();

    bool _isEnabled = false;
    bool _isRefused = false;  // and not yet told
    std::uintptr_t _advisedEnd = 0;
};

}  // namespace platform
