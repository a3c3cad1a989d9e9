#include "kits/spring/spring.hpp"

void Spring3::Advance(float seconds) {
    // With h = damping / 2, the gap is e^(-h t) (gap c(t) + (velocity + h gap) s(t)), where c and s solve
    // y'' = (h^2 - stiffness) y: cosine and sine while it swings, their hyperbolic twins while it creeps.
    const double t = seconds;
    const double half = damping / 2.0;
    const double excess = half * half - stiffness;
    const double rate = std::sqrt(std::abs(excess));
    double c = std::exp(-half * t);
    double s = c * t;
    if (excess < 0.0) {
        s = c * std::sin(rate * t) / rate;
        c *= std::cos(rate * t);
    } else if (excess > 0.0) {
        const double slow = std::exp((rate - half) * t);
        const double fast = std::exp((-rate - half) * t);
        c = (slow + fast) / 2.0;
        s = (slow - fast) / (2.0 * rate);
    }

    const Vec3 gap = value - end;
    value = end + gap * static_cast<float>(c + half * s) + velocity * static_cast<float>(s);
    velocity = velocity * static_cast<float>(c - half * s) - gap * static_cast<float>(stiffness * s);
}
