#pragma once

#include <functional>

/// The places in a frame where the engine's systems and the kits do their work, in the order they come.
enum class FramePhase {
    // Scenes load and unload.
    Input,     ///< Devices are read.
    Pointers,  ///< The canvas answers fingers and keys.
    Controls,  ///< Kits turn input into controls, before any component can overwrite them.
    Services,  ///< Answers to earlier calls arrive.
    // Pending starts.
    BeforePhysics,  ///< Once a frame, also when no step follows.
    // In each physics step: PhysicsUpdate, then
    BeforeSolve,  ///< Kits apply their forces, after every component has had its say.
    Solve,        ///< The solver, then contacts and triggers.
    // and the routines that wait for it.
    AfterPhysics,  ///< Once a frame: bodies are interpolated.
    // Update, routines and delayed calls.
    Tweens,
    Animation,
    // LateUpdate.
    Cameras,
    Effects,  ///< Particles, trails and layout: whatever follows the frame's final poses.
    Audio,
    // Drawing, end-of-frame routines, destruction.
    Count
};

/// Runs `work` in that phase of every frame until the run ends, after what was added earlier.
/// A system calls this from the constructor of its PerRun state, so that one nobody uses costs nothing.
void OnFramePhase(FramePhase phase, std::function<void()> work);
