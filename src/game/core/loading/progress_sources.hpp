#pragma once

#include "engine/core/random.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/time/time.hpp"

/// Something that the loading bar waits for.
class ProgressBarComponentBase {
public:
    virtual ~ProgressBarComponentBase() = default;
    /// From 0 to 1.
    virtual float GetProgress() = 0;
};

class ProgressBar_AsyncOperation final : public ProgressBarComponentBase {
public:
    explicit ProgressBar_AsyncOperation(SceneManager::Operation load) : m_Async(std::move(load)) {}

    float GetProgress() override { return m_Async->Progress(); }

private:
    SceneManager::Operation m_Async;
};

/// A load by name gives the same kind of operation as one by build index.
using ProgressBar_AsyncOperationHandle = ProgressBar_AsyncOperation;

/// Runs on game time from its construction.
class ProgressBar_FakeTimer final : public ProgressBarComponentBase {
public:
    explicit ProgressBar_FakeTimer(float seconds) : m_Duration(seconds) {}

    float GetProgress() override { return Clamp01((Time::Now() - m_StartTime) / m_Duration); }

private:
    float m_Duration;
    float m_StartTime = Time::Now();
};

/// Creeps up in fits and starts, a step at each reading.
class ProgressBar_RandomSummation final : public ProgressBarComponentBase {
public:
    float GetProgress() override {
        const float first = Random().Value();
        const float second = Random().Value();
        const float pace = Lerp(0.5f, 1.0f, Random().Value());
        t = Clamp01(t + std::abs(std::sin(Time::Now() * pace)) * first * second * Time::Delta());
        return t;
    }

private:
    float t = 0.0f;
};
