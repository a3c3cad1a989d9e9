#pragma once

#include "engine/core/event.hpp"
#include "engine/core/math.hpp"
#include "engine/platform/temporary_folder.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

/// The base of every fixture: an empty data folder, and a log in which any unexpected error line fails the test.
/// The environment variable QUAYSTRIDE_LOG shows the log.
class CheckedTest : public testing::Test {
protected:
    CheckedTest();
    ~CheckedTest() override;

    /// Accepts the error lines so far that hold `text`; fails if there is none.
    void ExpectError(std::string_view text);
    /// Whether any line so far holds `text`.
    bool Logged(std::string_view text) const;
    /// Holds a listener that the test set up until the test ends.
    void Keep(Subscription subscription) { kept.push_back(std::move(subscription)); }

    const TemporaryFolder temporary;
    const std::string dataFolder;
    /// The game's real content.
    const std::string contentFolder;

private:
    std::vector<Subscription> kept;
    std::vector<std::string> lines;
    std::vector<std::string> errors;
};

/// EXPECT_THAT(position, IsNear(Vec3(1, 2, 3), 0.01f))
/// It matches by reference, the form EXPECT_THAT asks for, so it is used as it stands rather than wrapped again.
testing::Matcher<const Vec3&> IsNear(const Vec3& expected, float tolerance = 1e-4f);

namespace glm {

void PrintTo(const Vec2& v, std::ostream* out);
void PrintTo(const Vec3& v, std::ostream* out);

}  // namespace glm
