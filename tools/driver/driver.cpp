/*
 * Steps the engine on request and turns keys, touches and text into injected input. Keys, touches
 * and taps are checked first, then transcribed, then injected, so a refused one leaves neither a
 * line nor an effect. Frames all go through Step, which counts those not yet in the transcript;
 * Transcribe writes that count as a run ahead of the next command, which keeps the two in order.
 * Whole gestures inject everything at once and then step until it has been taken.
 */
#include "driver/driver.hpp"

#include "driver/game_view.hpp"
#include "engine/audio/audio.hpp"
#include "engine/canvas/inspect.hpp"
#include "engine/input/inject.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render/frame.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/storage/preferences.hpp"
#include "engine/time/wall_clock.hpp"
#include "scenes/catalogue.hpp"

#include <cxxabi.h>

namespace {

/// Kept apart from the fingers that Touch is given.
constexpr int kTapFinger = 1000;
constexpr float kKmhPerMetreASecond = 3.6f;

/// Between the driver's pixels, from the top, and the engine's, from the bottom.
Vec2 FlipY(Vec2 position) { return {position.x, screen::Size().y - position.y}; }

void CheckOnScreen(Vec2 position) {
    if (Rect{{}, screen::Size()}.Contains(position)) return;
    throw DriverError(fmt::format("{} {} is off the screen", position.x, position.y));
}

// The test is written as a negated range so that NaN, which fails both comparisons, is refused
// too. The upper bound keeps the frame count within an int: at 60 frames a second it is 60
// million.
void CheckDuration(float seconds) {
    constexpr float kLongest = 1e6f;
    if (!(seconds >= 0.0f && seconds <= kLongest)) throw DriverError(fmt::format("cannot run for {} seconds", seconds));
}

/// The name may leave out the namespace, and a template's arguments.
bool IsOrDerivesFrom(const std::type_info& type, std::string_view className) {
    // Cut at the first angle bracket, "game::Pool<int>" becomes "game::Pool", which matches "Pool"
    // and "game::Pool" but not "ool".
    std::string name = TypeName(type);
    name = name.substr(0, name.find('<'));
    if (name == className || name.ends_with(fmt::format("::{}", className))) return true;

    // Standard C++ cannot list a type's bases, so this reads the Itanium ABI's type information:
    // this class describes a type with one plain base, the one below a type with several or
    // virtual bases. A type that is neither has no bases, which ends the recursion.
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type)) {
        return IsOrDerivesFrom(*single->__base_type, className);
    }
    const auto* several = dynamic_cast<const abi::__vmi_class_type_info*>(&type);
    if (several == nullptr) return false;
    return std::any_of(several->__base_info, several->__base_info + several->__base_count,
                       [className](const auto& base) { return IsOrDerivesFrom(*base.__base_type, className); });
}

}  // namespace

bool Driver::Screen::HasButton(std::string_view name) const {
    return buttons.FindIndex([name](const Control& button) { return button.name == name; }) >= 0;
}

bool Driver::Screen::Shows(std::string_view part) const {
    return texts.FindIndex([part](const std::string& text) { return text.find(part) != std::string::npos; }) >= 0;
}

// The error count is taken before the engine is built, as the members are declared in that order,
// so errors logged while the engine starts are counted by ErrorCount.
Driver::Driver(DriverSettings driverSettings)
    : settings(std::move(driverSettings)), errorsBefore(Log::ErrorCount()), engine(settings.engine) {
    // Even the system's date must move with the frames, or a run would depend on how fast the machine is.
    WallClock::Set(WallClock::UnixSeconds());
    // The size and the preferences are in place before the start function runs, so the first scene
    // can rely on both.
    screen::SetSize(settings.width, settings.height);
    preferences::Open();
    if (settings.start) {
        settings.start();
    } else {
        StartGame();
    }
}

// Its line is written before the depth goes up, or it would silence itself. In a nested gesture
// the depth is already above zero and the line is dropped: tapping "Play" by name writes "tap
// Play", and the tap by position inside it writes nothing. The destructor lowers the depth even
// when a frame throws. A copy would lower it twice, so copying is forbidden.
class Driver::Gesture {
public:
    Gesture(Driver& gesturing, const std::string& command) : driver(gesturing) {
        driver.Transcribe(command);
        ++driver.gestureDepth;
    }
    ~Gesture() { --driver.gestureDepth; }
    Gesture(const Gesture&) = delete;
    Gesture& operator=(const Gesture&) = delete;

private:
    Driver& driver;
};

void Driver::Transcribe(const std::string& command) {
    if (!settings.transcript || gestureDepth > 0) return;
    // The frames came before this command, so they are written first: 90 frames at 60 a second
    // become "run 1.5".
    if (framesUnwritten > 0) {
        // The protocol rounds a run to whole frames, and this many frames' time rounds back to the same count.
        settings.transcript(fmt::format("run {}", static_cast<float>(framesUnwritten) / settings.frameRate));
        framesUnwritten = 0;
    }
    settings.transcript(command);
}

void Driver::Step(int frames) {
    // Frames inside a gesture are left out, because replaying the gesture's line runs them again.
    if (settings.transcript && gestureDepth == 0) framesUnwritten += frames;
    for (int i = 0; i < frames; ++i) engine.Step(FrameSeconds());
}

void Driver::Run(float seconds) {
    CheckDuration(seconds);
    // Rounding errors carry over. At 60 frames a second, three runs of 0.01 seconds are owed 0.6
    // frames each and give 1, 0 and 1: two frames, as one run of 0.03 would.
    owedFrames += static_cast<double>(seconds) * settings.frameRate;
    // The debt can be as low as -0.5, which rounds to -1, so a run of zero seconds could otherwise
    // ask for a negative count.
    const double frames = std::max(0.0, std::round(owedFrames));
    owedFrames -= frames;
    Step(static_cast<int>(frames));
}

bool Driver::RunUntil(FunctionRef<bool()> happened, float limit) {
    // The condition is tested before the first frame and again after each one, ahead of the time
    // limit. If it already holds, no frame runs, and if it comes true on the last frame, that
    // still counts.
    for (const double end = Time::PreciseRealNow() + limit; !happened(); Step()) {
        if (Time::PreciseRealNow() >= end) return false;
    }
    return true;
}

void Driver::SetClock(int64_t unixSeconds) {
    if (unixSeconds < 0 || unixSeconds > kLatestClock) throw DriverError("the clock runs from 1970 to 9999");
    Transcribe(fmt::format("clock {}", unixSeconds));
    WallClock::Set(unixSeconds);
}

void Driver::SetKey(std::string_view name, bool held) {
    const std::optional<Key> key = Key::Named(name);
    if (!key) throw DriverError(fmt::format("there is no key '{}'", name));
    Transcribe(fmt::format("key {} {}", name, held ? "down" : "up"));
    inject::SetKey(*key, held);
}

void Driver::Touch(int finger, TouchPhase phase, Vec2 position) {
    if (finger < 0 || finger >= kTapFinger) throw DriverError(fmt::format("there is no finger {}", finger));
    CheckOnScreen(position);
    // Indexed by the phase, so the order must be that of TouchPhase.
    constexpr std::string_view kPhases[] = {"down", "move", "up"};
    Transcribe(fmt::format("touch {} {} {} {}", finger, kPhases[static_cast<int>(phase)], position.x, position.y));
    switch (phase) {
        case TouchPhase::Down: return inject::FingerDown(finger, FlipY(position));
        case TouchPhase::Move: return inject::FingerMove(finger, FlipY(position));
        case TouchPhase::Up: return inject::FingerUp(finger, FlipY(position));
    }
}

// Opens no Gesture, so the transcript gets both key lines and the frames after them as a run.
void Driver::Press(std::string_view key) {
    SetKey(key, true);
    SetKey(key, false);
    RunPendingInput();
}

void Driver::Type(std::string text) {
    // The command copies the text here, before the next line moves it away.
    const Gesture gesture(*this, "type " + text);
    inject::Text(std::move(text));
    RunPendingInput();
}

void Driver::Tap(std::string_view button) {
    const canvas::TapSearch search = canvas::FindTapPoint(button);
    if (!search.point) throw DriverError(search.error);
    const Gesture gesture(*this, fmt::format("tap {}", button));
    // The search answers in the engine's pixels and the other Tap expects the driver's, so the
    // point is flipped here and flipped back there. On a screen 720 high, 700 from the bottom is
    // 20 from the top.
    Tap(FlipY(*search.point));
}

void Driver::Tap(Vec2 position) {
    CheckOnScreen(position);
    const Gesture gesture(*this, fmt::format("tap {} {}", position.x, position.y));
    inject::FingerDown(kTapFinger, FlipY(position));
    inject::FingerUp(kTapFinger, FlipY(position));
    RunPendingInput();
}

Driver::Screen Driver::ReadScreen() const {
    Screen seen{List<std::string>(canvas::VisibleTexts())};
    for (const canvas::Tappable& button : canvas::FindTappables()) {
        seen.buttons.Add({button.name, button.label, FlipY(button.point)});
    }
    return seen;
}

List<std::string> Driver::LoadedScenes() const {
    List<std::string> names;
    for (const Ref<Scene>& scene : SceneManager::Loaded()) names.Add(scene->name);
    return names;
}

List<Driver::Sighting> Driver::Find(std::string_view className) const {
    const auto isOfClass = [className](Component& component) { return IsOrDerivesFrom(typeid(component), className); };
    List<const SceneObject*> seen;
    List<Sighting> sightings;
    for (const Component* component : FindComponents(isOfClass, Inactive::Skip)) {
        const SceneObject& object = component->Owner();
        // An object with several matching components is reported once.
        if (seen.Contains(&object)) continue;
        seen.Add(&object);
        // The body may sit higher up, so a part of a car gives the speed of the whole car; with no
        // body the speed is 0.
        const Ref<RigidBody> body = object.GetInParents<RigidBody>();
        sightings.Add({object.name, object.GetTransform().Position(), object.GetTransform().Yaw(),
                       body ? Length(body->Velocity()) * kKmhPerMetreASecond : 0.0f});
    }
    return sightings;
}

int Driver::ErrorCount() const { return Log::ErrorCount() - errorsBefore; }

void Driver::Place(const Vec3& position, float yaw) {
    game_view::Place(position, yaw);
    // Written after the move, so a move that throws leaves no line.
    Transcribe(fmt::format("place {} {} {} {}", position.x, position.y, position.z, yaw));
}

void Driver::Shot(const std::string& path) { render::SaveScreenshot(path); }

std::vector<int16_t> Driver::Record(float seconds) {
    constexpr float kLongest = 3600.0f;
    CheckDuration(seconds);
    // Refused before recording starts, so that the throw leaves no recording open.
    if (seconds > kLongest) throw DriverError("a recording lasts an hour at most");
    audio::StartRecording();
    Run(seconds);
    return audio::StopRecording();
}

void Driver::Record(const std::string& path, float seconds) {
    CheckDuration(seconds);
    // Tried first, so that a bad path is refused before any time has passed.
    audio::WriteWav(path, {});
    audio::WriteWav(path, Record(seconds));
}

// One frame may not take all of the injected input, so this steps until none is left; a gesture
// returns only then.
void Driver::RunPendingInput() {
    while (inject::IsPending()) Step();
}
