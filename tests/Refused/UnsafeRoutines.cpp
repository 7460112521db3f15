// Routines that could dangle. The build picks one at a time and expects it not to compile.
#include <string>
#include <vector>

#include "Engine/Routines/Routine.h"

struct Host : engine::Object {
#if defined(STRING_REFERENCE)
    engine::Routine Run(const std::string&) { co_return; }
#elif defined(LIST_REFERENCE)
    engine::Routine Run(int, std::vector<int>&) { co_return; }
#elif defined(VIEW)
    engine::Routine Run(std::string_view) { co_return; }
#elif defined(POINTER)
    engine::Routine Run(Host*) { co_return; }
#elif defined(LAMBDA)
    void Run() {
        auto lambda = [this]() -> engine::Routine { co_return; };
    }
#endif
};

#if defined(PLAIN_CLASS)
struct Plain {
    engine::Routine Run() { co_return; }
};
#endif
