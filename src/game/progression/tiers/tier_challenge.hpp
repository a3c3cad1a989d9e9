#pragma once

#include "engine/assets/data_asset.hpp"
#include "engine/scene/template.hpp"

class DataTypeBase;

class TierChallengeBase;

class ITierChallenge {
public:
    virtual const std::string& GetGUID() const = 0;
    virtual const std::string& GetName() const = 0;
    virtual void SetName(std::string newName) = 0;
    virtual bool IsChallengeFinished() const = 0;
    virtual void SetChallengeFinished() = 0;
    virtual TierChallengeBase& GetChallengeObject() = 0;

protected:
    virtual ~ITierChallenge() = default;
};

/// An encounter that must be won for a tier. Progress lives in the save, and wins are matched by id, never by kind.
class TierChallengeBase : public DataAsset, public ITierChallenge {
public:
    Template tierChallengeElement;     ///< Its icon on the tier bar.
    Template TierGameObjectUIElement;  ///< Its icon on the next tier's panel.

    FIELDS(Required(guid), challengeName, tierChallengeElement, Required(dataType), TierGameObjectUIElement)

    const std::string& GetGUID() const override { return guid; }
    const std::string& GetName() const override { return challengeName; }
    void SetName(std::string newName) override { challengeName = std::move(newName); }
    /// The definition of the encounter to win.
    virtual Ref<DataTypeBase> GetDataTypeBaseType() const { return dataType; }
    TierChallengeBase& GetChallengeObject() override { return *this; }

    /// This asset's own flag, apart from the save.
    bool IsChallengeFinished() const override { return isThisChallengeFinished; }
    /// Sets that flag and gives a street credit.
    void SetChallengeFinished() override;

private:
    std::string guid;
    std::string challengeName;
    bool isThisChallengeFinished = false;
    Ref<DataTypeBase> dataType;
};

class EncountersTierChallengeBase : public TierChallengeBase {};

class CameraEncounterTierChallenge final : public EncountersTierChallengeBase {};
class ChaseEncounterTierChallenge final : public EncountersTierChallengeBase {};
class CheckPointEncounterTierChallenge final : public EncountersTierChallengeBase {};
class DriftEncounterTierChallenge final : public EncountersTierChallengeBase {};
class RaceEncounterTierChallenge final : public EncountersTierChallengeBase {};
