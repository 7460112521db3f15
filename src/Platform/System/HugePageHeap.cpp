#include "Platform/System/HugePageHeap.h"

#include <fstream>
#include <sstream>
#include <string>

#if defined(__linux__) && defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#define WARDKEEP_HUGE_PAGES 1
#endif

#include "Engine/Core/Log.h"

namespace platform {
namespace {

#ifdef WARDKEEP_HUGE_PAGES

std::uintptr_t PageAligned(std::uintptr_t address) {
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    return (address + page - 1) / page * page;
}

std::uintptr_t HeapEnd() {
    return PageAligned(reinterpret_cast<std::uintptr_t>(sbrk(0)));
}

/// Where the heap begins, from the process's map of its memory; 0 when it is not there.
std::uintptr_t HeapStart() {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        if (line.ends_with("[heap]")) {
            return std::stoull(line.substr(0, line.find('-')), nullptr, 16);
        }
    }
    return 0;
}

#endif

}  // namespace

bool HugePageHeap::LendsOnRequest(std::string_view setting) {
    // The file lists the choices and brackets the one in force.
    return setting.find("[madvise]") != std::string_view::npos ||
           setting.find("[always]") != std::string_view::npos;
}

HugePageHeap::HugePageHeap() {
#ifdef WARDKEEP_HUGE_PAGES
    std::ifstream file("/sys/kernel/mm/transparent_hugepage/enabled");
    std::stringstream setting;
    setting << file.rdbuf();
    if (!file || !LendsOnRequest(setting.str())) {
        return;
    }
    mallopt(M_TOP_PAD, static_cast<int>(GrowthStep));
    const std::uintptr_t start = HeapStart();
    _advisedEnd = start != 0 ? start : HeapEnd();
    _isEnabled = true;
    // The engine's log does not exist yet: a refusal is told at the first call.
    _isRefused = !AdviseGrowth();
#endif
}

void HugePageHeap::Advise() {
    if (_isEnabled && !_isRefused) {
        _isRefused = !AdviseGrowth();
    }
    if (_isEnabled && _isRefused) {
        engine::Log::Warning("The heap cannot have huge pages; it keeps small ones.");
        _isEnabled = false;
    }
}

bool HugePageHeap::AdviseGrowth() {
#ifdef WARDKEEP_HUGE_PAGES
    const std::uintptr_t end = HeapEnd();
    if (end <= _advisedEnd) {
        // A heap that gave memory back starts its next growth lower.
        _advisedEnd = end;
        return true;
    }
    // The advice makes the system split and join the heap's mappings; it moves no memory.
    if (madvise(reinterpret_cast<void*>(_advisedEnd), end - _advisedEnd, MADV_HUGEPAGE) != 0) {
        return false;
    }
    _advisedEnd = end;
#endif
    return true;
}

}  // namespace platform
