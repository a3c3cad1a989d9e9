#pragma once

/// A component that freezes with the game. It adds itself to PauseManager when enabled and removes itself when
/// disabled. It may be paused twice in a row, or resumed without a pause.
class IPause {
public:
    virtual void Pause() = 0;
    virtual void Resume() = 0;

protected:
    virtual ~IPause() = default;
};

class IVehiclePause : public IPause {
public:
    virtual void PauseControls() = 0;
    virtual void ResumeControls() = 0;
};

class IPlayerVehiclePause : public IVehiclePause {};
class IAIVehiclePause : public IVehiclePause {};
class IEncounterPause : public IPause {};
class IMusicPause : public IPause {};
