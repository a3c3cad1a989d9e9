/*
 * Gives a fixture its folders and a log sink, and turns error lines that no test claimed into
 * failures. The sink copies each message into lines, and errors into a second list; ExpectError
 * takes matching entries out of that list, and the destructor reports what remains.
 */
#include "support/checked_test.hpp"

#include "engine/core/log.hpp"
#include "engine/platform/desktop.hpp"

#include <cstdlib>
#include <iostream>

namespace {

// The result keeps a view of the text, not a copy, so it may be used only while that text lives.
auto Holds(std::string_view text) {
    return [text](const std::string& line) { return line.find(text) != std::string::npos; };
}

MATCHER_P2(IsWithin, expected, tolerance, "is near " + testing::PrintToString(expected)) {
    return Distance(arg, expected) <= tolerance;
}

}  // namespace

CheckedTest::CheckedTest() : dataFolder(temporary.Path()), contentFolder(desktop::FindContentFolder("quaystride")) {
    const bool show = std::getenv("QUAYSTRIDE_LOG") != nullptr;
    Log::SetSink([this, show](Log::Level level, std::string_view message) {
        if (show) std::cerr << message << '\n';
        lines.emplace_back(message);
        if (level == Log::Level::Error) errors.emplace_back(message);
    });
}

CheckedTest::~CheckedTest() {
    // The sink writes to members, so it goes before they do. Members of derived fixtures are
    // already destroyed, so errors logged while an engine shuts down still count.
    Log::SetSink({});
    constexpr size_t kMostShown = 8;
    for (size_t i = 0; i < std::min(errors.size(), kMostShown); ++i) {
        ADD_FAILURE() << "Unexpected error " << i + 1 << " of " << errors.size() << ": " << errors[i];
    }
}

void CheckedTest::ExpectError(std::string_view text) {
    EXPECT_GT(std::erase_if(errors, Holds(text)), 0U) << "No error line holds: " << text;
}

bool CheckedTest::Logged(std::string_view text) const { return std::ranges::any_of(lines, Holds(text)); }

testing::Matcher<const Vec3&> IsNear(const Vec3& expected, float tolerance) { return IsWithin(expected, tolerance); }

void glm::PrintTo(const Vec2& v, std::ostream* out) { *out << '(' << v.x << ", " << v.y << ')'; }

void glm::PrintTo(const Vec3& v, std::ostream* out) { *out << '(' << v.x << ", " << v.y << ", " << v.z << ')'; }
