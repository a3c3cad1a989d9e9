#pragma once

#include "game/ui/hud/results/count_up_element.hpp"

class ScoreSystem;

/// A result's line for one kind of stunt: it counts the run's total of that kind up in its turn. It reports no
/// closing, so keep it out of close lists.
class StuntScoreLine : public CountUpElement {
public:
    void Open() override;
    void HandleOnOpen() override;
    void OpenFinished() override;
    void Close() override {}
    void OnReset() override;

protected:
    struct Style {
        float ScoreSystem::*total;
        bool keepsLabelOnReset = false;
        bool opensInPlace = false;  ///< Its entry leaves its state and its punch alone.
        bool idlePunchAtStart = false;
        ResultClock punch = ResultClock::Real;
    };

    explicit StuntScoreLine(const Style& lineStyle) : style(lineStyle) { punchClock = style.punch; }
    void Start() override;

private:
    Style style;
};

class DountScoreUIElement final : public StuntScoreLine {
public:
    DountScoreUIElement();
};
class DirftScoreUIElement final : public StuntScoreLine {
public:
    DirftScoreUIElement();
};
class PaintScoreUIElement final : public StuntScoreLine {
public:
    PaintScoreUIElement();
};
class ZigzagScoreUIElement final : public StuntScoreLine {
public:
    ZigzagScoreUIElement();
};
class OverTakeScoreUIElement final : public StuntScoreLine {
public:
    OverTakeScoreUIElement();
};
class KissScoreUIElement final : public StuntScoreLine {
public:
    KissScoreUIElement();
};
class NearHitScoreUIElement final : public StuntScoreLine {
public:
    NearHitScoreUIElement();
};

/// A line of a valet or parking level's result: a figure of the level's record, grown in and counted on game time.
class LevelRecordLine : public GrowingCountUp {
public:
    static constexpr float kCountTime = 0.6f;  ///< Seconds.

    void HandleOnOpen() override;
    void UpdateText(float) override {}

protected:
    /// The figure of the current level's record; 0 when the level index lies outside the records.
    virtual int Figure() const = 0;
};

class CurrentScoreUIElement final : public LevelRecordLine {
private:
    void Start() override { elementState = UIElementState::Close; }
    int Figure() const override;
};

class HighestScoreUIElement final : public LevelRecordLine {
private:
    void Start() override;
    int Figure() const override;
};
