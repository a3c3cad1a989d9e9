#pragma once

#include "engine/scene/component.hpp"

class Label;
class SegmentSpawnerHandler;

/// How far the highway run has come and what it has scored, while it is driven: the distance that the road's steps
/// are counted by, from where the car was spawned, and the score that the run's result counts up.
class HighWayRunReadout final : public Component {
public:
    Ref<Label> distance;  ///< Kilometres, to a tenth: a step of the road.
    Ref<Label> score;

    /// "0.0", "12.4": whole tenths of a kilometre, never below nothing.
    static std::string Kilometres(float metres);

private:
    void Start() override;
    void Update() override;

    Ref<SegmentSpawnerHandler> road;
    int shownTenths = -1;
    int shownScore = -1;
};
