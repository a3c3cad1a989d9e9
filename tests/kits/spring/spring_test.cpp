/*
 * Compares one long step of a spring with the same motion worked out in many tiny steps, for
 * several dampings including none.
 */
#include "kits/spring/spring.hpp"

#include "support/checked_test.hpp"

TEST(SpringTest, OneLongStepAgreesWithTheEquationOfMotionAtAnyDamping) {
    for (const float damping : {0.0f, 4.0f, 26.0f, 80.0f}) {
        Spring3 spring{.damping = damping, .velocity = {0, 3, 0}, .end = {1, 0, 0}};
        Spring3 stepped = spring;
        constexpr float kStep = 1e-4f;
        // 3000 steps of 0.0001 s make the 0.3 s of the single Advance. The velocity is updated
        // before the value, which keeps the undamped case from gaining energy.
        for (int i = 0; i < 3000; ++i) {
            stepped.velocity +=
                ((stepped.end - stepped.value) * stepped.stiffness - stepped.velocity * damping) * kStep;
            stepped.value += stepped.velocity * kStep;
        }
        spring.Advance(0.3f);
        EXPECT_THAT(spring.value, IsNear(stepped.value, 0.005f)) << damping;
        EXPECT_THAT(spring.velocity, IsNear(stepped.velocity, 0.02f)) << damping;
    }
}
