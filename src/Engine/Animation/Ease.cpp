#include "Engine/Animation/Ease.h"

#include <array>
#include <cmath>

#include "Engine/Core/Math.h"

namespace engine {
namespace {

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

float Sine(float t) {
    return 1 - std::cos(t * Pi / 2);
}

float Back(float t) {
    constexpr float Pull = 1.70158f;  // dips by a tenth
    return t * t * ((Pull + 1) * t - Pull);
}

float Elastic(float t) {
    constexpr float Period = 0.3f;
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Pi / Period);
}

// Parabolas of one gravity, each twice as wide as the one before; the last peaks at t = 1.
float Bounce(float t) {
    float left = t * 22;
    float halfWidth = 1;
    while (left > 2 * halfWidth) {
        left -= 2 * halfWidth;
        halfWidth *= 2;
    }
    return left * (2 * halfWidth - left) / 64;
}

// In the order of the enum, where each family has its In, Out and InOut.
constexpr std::array Families{Quad, Cubic, Sine, Back, Elastic, Bounce};

}  // namespace

float Evaluate(Ease ease, float progress) {
    if (!(progress > 0)) {
        return 0;
    }
    if (progress >= 1) {
        return 1;
    }
    if (ease == Ease::Linear || ease == Ease::Step) {
        return ease == Ease::Linear ? progress : 0;
    }
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InQuad);
    const auto in = Families.at(index / 3);
    switch (index % 3) {
        case 0:
            return in(progress);
        case 1:
            return 1 - in(1 - progress);
        default:
            return progress < 0.5f ? in(2 * progress) / 2 : 1 - in(2 - 2 * progress) / 2;
    }
}

}  // namespace engine
