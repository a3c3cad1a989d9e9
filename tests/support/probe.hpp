#pragma once

#include "engine/scene/component.hpp"

/// A component that tells a test about each of its callbacks: "create", "enable", "start", "physics", "update",
/// "late", "disable" and "destroy".
class Probe final : public Component {
public:
    using Hook = std::function<void(Probe&, std::string_view callback)>;

    explicit Probe(Hook onCallback = [](Probe&, std::string_view) {}) : hook(std::move(onCallback)) {}

private:
    void OnCreate() override { hook(*this, "create"); }
    void OnEnable() override { hook(*this, "enable"); }
    void Start() override { hook(*this, "start"); }
    void PhysicsUpdate() override { hook(*this, "physics"); }
    void Update() override { hook(*this, "update"); }
    void LateUpdate() override { hook(*this, "late"); }
    void OnDisable() override { hook(*this, "disable"); }
    void OnDestroy() override { hook(*this, "destroy"); }

    Hook hook;
};

/// What happened, as words in order.
class Trace {
public:
    void Add(std::string_view word) { *words += fmt::format("{}{}", words->empty() ? "" : " ", word); }
    /// The words since the last call.
    std::string Take() { return std::exchange(*words, {}); }

    /// A hook that adds "object.callback". It may outlive the trace, as components do at the end of a test.
    Probe::Hook Follow() const {
        return [self = *this](Probe& probe, std::string_view callback) mutable {
            self.Add(fmt::format("{}.{}", probe.Owner().name, callback));
        };
    }

private:
    std::shared_ptr<std::string> words = std::make_shared<std::string>();
};
