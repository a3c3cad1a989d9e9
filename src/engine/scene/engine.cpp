/*
 * Drives one run frame by frame: Step calls the scene manager, the world, the scheduler and the
 * registered phase work in a fixed order, with the physics steps nested in the middle. Settings,
 * phase work and the quit request live in `run`, which Application and OnFramePhase share with the
 * engine. RequestQuit only sets a flag there; Step does not read it, so whoever calls Step has to.
 */
#include "engine/scene/engine.hpp"

#include "engine/core/random.hpp"
#include "engine/scene/application.hpp"
#include "engine/scene/frame.hpp"
#include "engine/scene/world.hpp"
#include "engine/time/scheduler.hpp"
#include "engine/time/wall_clock.hpp"

#include <array>
#include <list>

namespace {

struct Run {
    EngineSettings settings;
    /// Lists, because one phase's work may add more.
    std::array<std::list<std::function<void()>>, static_cast<size_t>(FramePhase::Count)> work;
    bool quitRequested = false;
};

PerRun<Run> run;

void RunPhases(std::initializer_list<FramePhase> phases) {
    for (const FramePhase phase : phases) {
        // Work that is added to this same phase while it runs is still reached in this pass,
        // because a list's end stays valid as it grows.
        for (const auto& work : run->work[static_cast<size_t>(phase)]) Guard(nullptr, work);
    }
}

void Broadcast(FunctionRef<void(Component&)> message) {
    // The list is complete before the first message goes out, so a component that a handler adds
    // is not told this time.
    for (Component* component : FindComponents([](Component&) { return true; }, Inactive::Skip)) {
        if (component->IsCreated()) Guard(component, [&] { message(*component); });
    }
}

}  // namespace

void OnFramePhase(FramePhase phase, std::function<void()> work) {
    run->work[static_cast<size_t>(phase)].push_back(std::move(work));
}

const std::string& Application::DataFolder() { return run->settings.dataFolder; }
const std::string& Application::ContentFolder() { return run->settings.contentFolder; }
bool Application::IsDevelopmentBuild() { return QUAYSTRIDE_DEVELOPMENT; }
void Application::RequestQuit() { run->quitRequested = true; }
bool Application::IsQuitRequested() { return run->quitRequested; }

Engine::Engine(EngineSettings settings) {
    Random() = Rng(settings.seed);
    if (settings.clock) WallClock::Set(*settings.clock);
    run->settings = std::move(settings);
}

Engine::~Engine() {
    // Objects go first, because their last callbacks may still use per-run state, which EndRun
    // then takes away.
    SceneManager::DestroyEverything();
    EndRun();
}

void Engine::Step(float realSeconds, FunctionRef<void()> draw) {
    using enum FramePhase;

    Time::BeginFrame(realSeconds);
    SceneManager::RunRequests();
    RunPhases({Input, Pointers, Controls, Services});
    World::RunStarts();
    RunPhysics();
    World::RunFrameSteps();
    scheduler::RunAfterFrameSteps();
    RunPhases({Tweens, Animation});
    World::RunLateSteps();
    RunPhases({Cameras, Effects, Audio});
    draw();
    scheduler::RunAtEndOfFrame();
    // Comes last, so that an object destroyed during Update is still there for drawing and for
    // end-of-frame routines.
    World::DestroyDoomed();
}

void Engine::Step(float realSeconds) {
    Step(realSeconds, [] {});
}

void Engine::RunPhysics() {
    using enum FramePhase;

    RunPhases({BeforePhysics});
    while (Time::BeginPhysicsStep()) {
        World::RunPhysicsSteps();
        RunPhases({BeforeSolve, Solve});
        scheduler::RunAfterPhysicsStep();
        Time::EndPhysicsStep();
    }
    RunPhases({AfterPhysics});
}

void Engine::SetPaused(bool value) {
    // Only a change is announced. A new engine counts as unpaused and focused, so a first
    // SetPaused(false) or SetFocused(true) sends nothing.
    if (std::exchange(paused, value) == value) return;
    Broadcast([value](Component& component) { component.OnApplicationPause(value); });
    Application::OnPause.Raise(value);
}

void Engine::SetFocused(bool value) {
    if (std::exchange(focused, value) == value) return;
    Broadcast([value](Component& component) { component.OnApplicationFocus(value); });
    Application::OnFocus.Raise(value);
}

void Engine::Quit() {
    Broadcast([](Component& component) { component.OnApplicationQuit(); });
    Application::OnQuit.Raise();
}
