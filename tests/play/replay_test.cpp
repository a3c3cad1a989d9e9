/*
 * Tests how looks are put among commands and whether a recorded play gives the same answers again.
 * The play test notes a live game's commands, lets Answer fill in the answers on a new start,
 * sends the run through a file and compares it with Differs. It then alters one recorded answer to
 * see the difference reported at its place.
 */
#include "driver/replay.hpp"

#include "engine/core/text.hpp"
#include "engine/platform/temporary_folder.hpp"
#include "play_support/play_test.hpp"

#include <fmt/format.h>

#include <numeric>
#include <ranges>

namespace {

using testing::HasSubstr;

/// Frames of play that the steps run.
int FramesOf(const std::vector<replay::Step>& steps) {
    // Seconds become frames at 60 a second, rounded and not cut: 0.76666665 * 60 can fall just
    // short of 46 and must count as 46.
    return std::accumulate(steps.begin(), steps.end(), 0, [](int frames, const replay::Step& step) {
        if (!step.command.starts_with("run ")) return frames;
        return frames + RoundToInt(ParseFloat(std::string_view(step.command).substr(4)).value() * 60.0f);
    });
}

TEST(ReplaySteps, KeepEveryFrameAndLookAfterEachSecondAndEachTap) {
    const std::vector<replay::Step> steps =
        replay::WithLooks({"run 0.5", "key W down", "run 2.2666667", "tap Pause", "run 0.016666668"});
    // The long run is split into 0.5, 1 and 0.76666665 s, or 30 + 60 + 46 = 136 frames, so the
    // looks cost none.
    EXPECT_EQ(FramesOf(steps), 30 + 136 + 1);
    std::vector<std::string> commands(steps.size());
    std::ranges::transform(steps, commands.begin(), &replay::Step::command);
    EXPECT_THAT(commands,
                testing::ElementsAre("run 0.5", "key W down", "run 0.5", "state", "run 1", "state", "run 0.76666665",
                                     "tap Pause", "screen", "run 0.016666668", "state", "screen"));
}

class ReplayTest : public PlayTest {
protected:
    /// Plays the run's commands on a new start, and gives it their answers.
    void Answer(replay::Run& run) {
        // The fixture's own game ends before another Driver starts, and Differs relies on that. In
        // both methods the folder is declared first, so it outlives the Driver using it.
        game.reset();
        const TemporaryFolder data;
        Driver again(replay::StartOfARun(data.Path(), contentFolder));
        replay::Record(again, run);
    }
    std::optional<std::string> Differs(const replay::Run& run, const std::string& path) {
        const TemporaryFolder data;
        Driver again(replay::StartOfARun(data.Path(), contentFolder));
        return replay::FirstDifference(again, run, path);
    }
};

TEST_F(ReplayTest, APlayWrittenDownGivesTheSameAnswersAgainAndAChangeIsShownWhereItIs) {
    std::vector<std::string> commands;
    settings = replay::StartOfARun(dataFolder, contentFolder);
    settings.transcript = [&](const std::string& command) { commands.push_back(command); };
    Launch();
    ASSERT_TRUE(AwaitScene("NightCity"));
    game->Run(4.0f);
    game->Press("W");
    game->SetKey("W", true);
    game->Run(2.0f);
    TapWhenReady("Pause");
    game->Transcribe("state");
    ASSERT_THAT(commands, testing::Contains("tap Pause"));
    EXPECT_THAT(commands, testing::Not(testing::Contains(HasSubstr("touch")))) << "a tap is written as one command";

    replay::Run answered{{"A drive"}, replay::WithLooks(commands)};
    Answer(answered);
    const std::string path = dataFolder + "/drive.replay";
    replay::Write(path, answered);
    replay::Run run = replay::Read(path);
    EXPECT_EQ(Differs(run, path), std::nullopt);

    // The last look before the pause, while the car drives, as if it had been a little faster.
    const auto pause = std::ranges::find(run.steps, "tap Pause", &replay::Step::command);
    // The reverse iterator starts at the step just before the pause, so this finds the nearest
    // look.
    replay::Step& driving = *std::find_if(std::make_reverse_iterator(pause), run.steps.rend(),
                                          [](const replay::Step& step) { return step.command == "state"; });
    // If the player is missing, both searches give npos and the assertion stops the test.
    const size_t speed = driving.answer->find("\"speed\":", driving.answer->find("\"player\""));
    ASSERT_NE(speed, std::string::npos) << *driving.answer;
    // The quoted key and its colon take 8 characters, so the digit lands before the number: 42.5
    // would become 142.5.
    driving.answer->insert(speed + 8, "1");
    const std::optional<std::string> difference = Differs(run, path);
    ASSERT_TRUE(difference);
    // The answer is expected on the line after its command.
    EXPECT_THAT(*difference, HasSubstr(fmt::format("{}:{}: the answer to \"state\" differs at player.speed: recorded 1",
                                                   path, driving.line + 1)));
}

}  // namespace
