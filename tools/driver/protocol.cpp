/*
 * Turns one line of text into one line of JSON. Answer takes the first word, looks it up in a
 * table of commands and calls the handler found there with the rest of the line and a reply that
 * already says "ok". A handler reads its arguments in full before it acts, then adds what it found
 * to the reply. Failures travel as exceptions up to Answer, which alone makes error replies of
 * them.
 */
#include "driver/protocol.hpp"

#include "driver/game_view.hpp"
#include "engine/core/text.hpp"
#include "engine/time/time.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace {

using Reply = nlohmann::ordered_json;

/// Thrown for arguments of the wrong shape; the answer then shows the command's usage.
struct BadArguments {};

/// What follows a command's name, taken word by word from either end.
class Arguments {
public:
    explicit Arguments(std::string_view text) : rest(Trim(text)) {}

    // `rest` is kept trimmed, so an empty word can only mean that nothing is left. Without a blank
    // the search gives npos, and the whole of `rest` is the word.
    std::string_view Word() {
        const std::string_view word = NotEmpty(rest.substr(0, rest.find_first_of(kBlanks)));
        rest = Trim(rest.substr(word.size()));
        return word;
    }
    // For commands whose first argument may hold blanks: of "my song.wav 2.5" it takes "2.5" and
    // leaves "my song.wav". Without a blank, npos + 1 wraps to 0 and the whole of `rest` is taken.
    std::string_view LastWord() {
        const std::string_view word = NotEmpty(rest.substr(rest.find_last_of(kBlanks) + 1));
        rest = Trim(rest.substr(0, rest.size() - word.size()));
        return word;
    }
    /// All that is left, blanks included.
    std::string Rest() { return std::string(NotEmpty(std::exchange(rest, {}))); }
    bool StartsWithNumber() const { return ParseFloat(rest.substr(0, rest.find_first_of(kBlanks))).has_value(); }

    float Number() { return AsNumber(Word()); }
    float LastNumber() { return AsNumber(LastWord()); }
    int64_t Integer() {
        const auto number = ParseInteger(Word());
        if (!number) throw BadArguments();
        return *number;
    }
    Vec2 Point() {
        const float x = Number();
        return {x, Number()};
    }
    // Called once all expected words are read, so that a surplus one brings the usage instead of
    // being ignored.
    void End() const {
        if (!rest.empty()) throw BadArguments();
    }

private:
    static constexpr std::string_view kBlanks = " \t";

    static std::string_view NotEmpty(std::string_view text) {
        if (text.empty()) throw BadArguments();
        return text;
    }
    static float AsNumber(std::string_view word) {
        const auto number = ParseFloat(word);
        // Infinity and NaN are refused here, so no handler has to check for them.
        if (!number || !std::isfinite(*number)) throw BadArguments();
        return *number;
    }

    // A view into the line given to Answer, which must outlive it. Rest hands out a copy.
    std::string_view rest;
};

/// Without the noise digits that widening a float adds.
Reply Number(float value) { return std::isfinite(value) ? Reply::parse(fmt::format("{}", value)) : Reply(); }

// Adds to the fields that `object` already has; they keep their order, so a name given by the
// caller comes first. A value that is not finite becomes null.
Reply Pose(Reply object, const Vec3& position, float yaw, float speed) {
    object["position"] = {Number(position.x), Number(position.y), Number(position.z)};
    object["yaw"] = Number(yaw);
    object["speed"] = Number(speed);
    return object;
}

Reply OrNull(const std::optional<std::string>& text) { return text ? Reply(*text) : Reply(); }

void Run(Driver& driver, Arguments& arguments, Reply&) {
    const float seconds = arguments.Number();
    arguments.End();
    driver.Run(seconds);
}

void Key(Driver& driver, Arguments& arguments, Reply&) {
    // The direction is taken off the end first, for a key's name may hold a blank, as in "key Left
    // Shift down".
    const std::string_view direction = arguments.LastWord();
    if (direction != "down" && direction != "up") throw BadArguments();
    driver.SetKey(arguments.Rest(), direction == "down");
}

void Type(Driver& driver, Arguments& arguments, Reply&) { driver.Type(arguments.Rest()); }

void Tap(Driver& driver, Arguments& arguments, Reply&) {
    // A first word that reads as a number means coordinates, so a button whose name starts with
    // such a word can't be tapped by name.
    if (!arguments.StartsWithNumber()) {
        driver.Tap(arguments.Rest());
        return;
    }
    const Vec2 point = arguments.Point();
    arguments.End();
    driver.Tap(point);
}

void Touch(Driver& driver, Arguments& arguments, Reply&) {
    using enum Driver::TouchPhase;
    const int64_t finger = arguments.Integer();
    const std::string_view phase = arguments.Word();
    const Vec2 point = arguments.Point();
    arguments.End();
    // The range is checked before the cast narrows the number to int, and the phase because the
    // choice below takes anything but "down" and "move" for Up.
    if (!std::in_range<int>(finger) || (phase != "down" && phase != "move" && phase != "up")) throw BadArguments();
    driver.Touch(static_cast<int>(finger), phase == "down" ? Down : (phase == "move" ? Move : Up), point);
}

void Screen(Driver& driver, Arguments& arguments, Reply& reply) {
    arguments.End();
    const Driver::Screen screen = driver.ReadScreen();
    reply["texts"] = screen.texts.Span();
    // Set before the loop, so that a screen without buttons gives [] and not a missing field.
    reply["buttons"] = Reply::array();
    for (const Driver::Control& button : screen.buttons) {
        reply["buttons"].push_back({{"name", button.name},
                                    {"label", button.label},
                                    {"x", Number(button.position.x)},
                                    {"y", Number(button.position.y)}});
    }
}

void State(Driver& driver, Arguments& arguments, Reply& reply) {
    arguments.End();
    reply["scenes"] = driver.LoadedScenes().Span();
    reply["mode"] = OrNull(game_view::Mode());
    reply["gameState"] = OrNull(game_view::State());
    reply["timeScale"] = Number(Time::Scale());
    reply["errors"] = driver.ErrorCount();
    // Keeps the field present, as null, while there is no player.
    reply["player"] = nullptr;
    if (const auto player = game_view::FindPlayer()) {
        reply["player"] = Pose({}, player->position, player->yaw, player->speed);
        reply["player"]["inCar"] = player->inCar;
    }
}

void Find(Driver& driver, Arguments& arguments, Reply& reply) {
    const std::string_view className = arguments.Word();
    arguments.End();
    reply["objects"] = Reply::array();
    for (const Driver::Sighting& object : driver.Find(className)) {
        reply["objects"].push_back(Pose({{"name", object.name}}, object.position, object.yaw, object.speed));
    }
}

void Place(Driver&, Arguments& arguments, Reply&) {
    // Braces evaluate from left to right, so the words are read as X, Y, Z; the arguments of a
    // plain call have no such order.
    const Vec3 position{arguments.Number(), arguments.Number(), arguments.Number()};
    const float yaw = arguments.Number();
    arguments.End();
    game_view::Place(position, yaw);
}

void Save(Driver&, Arguments& arguments, Reply& reply) {
    arguments.End();
    // Parsed so that the save is nested as JSON, not quoted as a string. Malformed text throws,
    // and Answer reports it.
    reply["save"] = Reply::parse(game_view::SaveJson());
}

void Clock(Driver& driver, Arguments& arguments, Reply&) {
    const int64_t seconds = arguments.Integer();
    arguments.End();
    driver.SetClock(seconds);
}

void Shot(Driver& driver, Arguments& arguments, Reply&) { driver.Shot(arguments.Rest()); }

void Record(Driver& driver, Arguments& arguments, Reply&) {
    const float seconds = arguments.LastNumber();
    driver.Record(arguments.Rest(), seconds);
}

// Only checks its arguments; Answer knows the command by this function's address and sets the
// flag.
void Quit(Driver&, Arguments& arguments, Reply&) { arguments.End(); }

struct Command {
    std::string_view usage;  ///< Its first word is the name.
    void (*perform)(Driver&, Arguments&, Reply&);
};

constexpr Command kCommands[] = {
    {"run SECONDS", Run},
    {"key NAME down|up", Key},
    {"type TEXT", Type},
    {"tap NAME, or tap X Y", Tap},
    {"touch ID down|move|up X Y", Touch},
    {"screen", Screen},
    {"state", State},
    {"find CLASS", Find},
    {"place X Y Z YAW", Place},
    {"save", Save},
    {"clock UNIX_SECONDS", Clock},
    {"shot FILE.png", Shot},
    {"record FILE.wav SECONDS", Record},
    {"quit", Quit},
};

const Command& CommandNamed(std::string_view name) {
    for (const Command& command : kCommands) {
        // The match is exact, case included. A usage of one word has no blank, so npos takes it
        // whole.
        if (command.usage.substr(0, command.usage.find(' ')) == name) return command;
    }
    throw DriverError(fmt::format("there is no command '{}'", name));
}

}  // namespace

std::string Protocol::Answer(std::string_view line) {
    Reply reply{{"ok", true}};
    // Still null in the handler below only if the line had no first word, which tells "empty line"
    // from wrong arguments.
    const Command* command = nullptr;
    try {
        Arguments arguments(line);
        command = &CommandNamed(arguments.Word());
        command->perform(driver, arguments, reply);
        // Reached only if the command didn't throw: "quit now" gets the usage, and HasQuit stays
        // as it was.
        quit = quit || command->perform == Quit;
    } catch (const BadArguments&) {
        // Replaces the whole reply, so fields that a handler had already added are dropped.
        reply = {{"ok", false},
                 {"error", command != nullptr ? fmt::format("usage: {}", command->usage) : "empty line"}};
    } catch (const std::exception& failure) {
        reply = {{"ok", false}, {"error", failure.what()}};
    }
    // The indent of -1 keeps the answer on one line. Invalid UTF-8, which dump would otherwise
    // throw on, is replaced; this call stands outside the try.
    return reply.dump(-1, ' ', false, Reply::error_handler_t::replace);
}
