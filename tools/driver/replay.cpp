/*
 * Records plays of the game as text and later finds the first step at which a replay departs from
 * them. On the recording side, WithLooks turns a transcript into steps, Record fills in their
 * answers and Write stores them; on the checking side, Read loads the steps and FirstDifference
 * plays them again. Both sides need a driver fresh from StartOfARun, as an answer may depend on
 * every command before it. Answers are compared as plain text, and are parsed as JSON only to
 * describe a mismatch already found.
 */
#include "driver/replay.hpp"

#include "driver/protocol.hpp"
#include "engine/assets/json.hpp"
#include "engine/core/math.hpp"
#include "engine/core/text.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace replay {
namespace {

constexpr std::string_view kCommand = "> ";
constexpr int kFramesBetweenLooks = 60;
constexpr float kFrameRate = 60.0f;

using Answer = nlohmann::ordered_json;

/// The first place at which two answers differ, as a path into them such as `player.position[2]`, with both values.
std::string WhereTheyDiffer(const Answer& recorded, const Answer& now, const std::string& path = "") {
    const auto here = [&] {
        return fmt::format("{}: recorded {}, now {}", path.empty() ? "the answer" : path, recorded.dump(), now.dump());
    };
    // Past this line both have the same type, so testing only the recorded one is enough to treat
    // both as objects or arrays.
    if (recorded.type() != now.type()) return here();
    if (recorded.is_object()) {
        for (const auto& [key, value] : recorded.items()) {
            const std::string inner = path.empty() ? key : fmt::format("{}.{}", path, key);
            // Has to come before now[key], since looking up a missing key in a const JSON object
            // is undefined.
            if (!now.contains(key)) return fmt::format("{}: recorded {}, now missing", inner, value.dump());
            if (value != now[key]) return WhereTheyDiffer(value, now[key], inner);
        }
        for (const auto& [key, value] : now.items()) {
            if (!recorded.contains(key)) return fmt::format("{}.{}: now {}, not recorded", path, key, value.dump());
        }
    } else if (recorded.is_array()) {
        // Shared items come first, so a changed item is told before a changed length: [1, 2]
        // against [1, 3, 4] gives "[1]: recorded 2, now 3".
        for (size_t i = 0; i < std::min(recorded.size(), now.size()); ++i) {
            if (recorded[i] != now[i]) return WhereTheyDiffer(recorded[i], now[i], fmt::format("{}[{}]", path, i));
        }
        return fmt::format("{}: {} items recorded, {} now", path, recorded.size(), now.size());
    }
    return here();
}

std::string Describe(const std::string& recorded, const std::string& now) {
    // With exceptions turned off, text that is not JSON comes back as a discarded value, and the
    // caller then names the answer as a whole.
    const Answer before = Answer::parse(recorded, nullptr, false);
    const Answer after = Answer::parse(now, nullptr, false);
    if (before.is_discarded() || after.is_discarded()) return "the answer";
    return WhereTheyDiffer(before, after);
}

}  // namespace

DriverSettings StartOfARun(std::string dataFolder, std::string contentFolder) {
    DriverSettings settings{{std::move(dataFolder), std::move(contentFolder), 1, kClock}};
    settings.frameRate = kFrameRate;
    return settings;
}

Run Read(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw DataError(fmt::format("{}: cannot be read", path));
    Run run;
    int number = 0;
    for (std::string line; std::getline(file, line);) {
        ++number;
        // Tested before anything else, so a command may directly follow one that has no answer;
        // that step's answer then stays empty. It also means that an answer cannot begin with this
        // prefix.
        if (line.starts_with(kCommand)) {
            run.steps.push_back({line.substr(kCommand.size()), std::nullopt, number});
        } else if (line.starts_with('#') && run.steps.empty()) {
            run.about.push_back(std::string(Trim(std::string_view(line).substr(1))));
        } else if (!run.steps.empty() && !run.steps.back().answer) {
            // Takes the line right after a command whatever it holds, even an empty one or one
            // that starts with '#'. An answer is thus exactly one line, and sits at the command's
            // line number plus one. Elsewhere, blank lines are skipped.
            run.steps.back().answer = line;
        } else if (!Trim(line).empty()) {
            throw DataError(fmt::format("{}:{}: neither a command, nor the answer to the one before", path, number));
        }
    }
    return run;
}

void Write(const std::string& path, const Run& run) {
    std::ofstream file(path);
    for (const std::string& line : run.about) file << "# " << line << '\n';
    for (const Step& step : run.steps) {
        file << kCommand << step.command << '\n';
        if (step.answer) file << *step.answer << '\n';
    }
    // A file that could not be opened fails here too: the stream stays in its failed state through
    // all the writes above.
    if (!file.flush()) throw DataError(fmt::format("{}: cannot be written", path));
}

std::vector<Step> WithLooks(const std::vector<std::string>& transcript) {
    std::vector<Step> steps;
    // Frames played since the last state look. It carries over from one run command to the next,
    // so looks come every 60 frames of play however the transcript divides them.
    int sinceLook = 0;
    for (const std::string& command : transcript) {
        const std::optional<float> seconds =
            command.starts_with("run ") ? ParseFloat(std::string_view(command).substr(4)) : std::nullopt;
        // Anything but a run with a readable number of seconds is passed on as it stands.
        if (!seconds) {
            steps.push_back({command});
            if (command.starts_with("tap ")) steps.push_back({"screen"});
            continue;
        }
        // Split into whole frames as the protocol counts them, and look at the state after each second of play.
        for (int frames = RoundToInt(*seconds * kFrameRate); frames > 0;) {
            // At least 1, because sinceLook is back below 60 whenever the loop comes round; so the
            // loop ends.
            const int taken = std::min(frames, kFramesBetweenLooks - sinceLook);
            steps.push_back({fmt::format("run {}", static_cast<float>(taken) / kFrameRate)});
            frames -= taken;
            sinceLook += taken;
            if (sinceLook == kFramesBetweenLooks) {
                steps.push_back({"state"});
                sinceLook = 0;
            }
        }
    }
    steps.push_back({"state"});
    steps.push_back({"screen"});
    return steps;
}

void Record(Driver& driver, Run& run) {
    Protocol protocol(driver);
    for (Step& step : run.steps) step.answer = protocol.Answer(step.command);
}

// `path` only labels the messages; the file is not opened here. The line numbers in them are those
// that Read stored in the steps.
std::optional<std::string> FirstDifference(Driver& driver, const Run& run, const std::string& path) {
    Protocol protocol(driver);
    for (const Step& step : run.steps) {
        const std::string now = protocol.Answer(step.command);
        if (!step.answer) return fmt::format("{}:{}: \"{}\" has no answer recorded", path, step.line, step.command);
        if (now == *step.answer) continue;
        return fmt::format("{}:{}: the answer to \"{}\" differs at {}\n  recorded: {}\n  now:      {}", path,
                           step.line + 1, step.command, Describe(*step.answer, now), *step.answer, now);
    }
    return std::nullopt;
}

}  // namespace replay
