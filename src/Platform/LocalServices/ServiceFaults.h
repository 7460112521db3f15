#pragma once

#include <set>

#include "Engine/Core/Enum.h"

namespace platform {

enum class ServiceStep { AdStart, AdLoad, AdShow, ConsentUpdate, ConsentForm, CrashReportCheck };
ENGINE_ENUM(ServiceStep, AdStart, AdLoad, AdShow, ConsentUpdate, ConsentForm, CrashReportCheck)

/// Makes steps of the local services fail as those of real ones can, for tests: `Single<ServiceFaults>()`.
class ServiceFaults {
public:
    void Set(ServiceStep step, bool fails) {
        if (fails) {
            _failing.insert(step);
        } else {
            _failing.erase(step);
        }
    }

    bool Fails(ServiceStep step) const { return _failing.contains(step); }

private:
    std::set<ServiceStep> _failing;
};

}  // namespace platform
