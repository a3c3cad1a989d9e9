#pragma once

#include "engine/assets/data_asset.hpp"
#include "engine/core/event.hpp"
#include "engine/core/math.hpp"

class RulesBase;

/// A definition that saves and tier challenges know by its id.
class DataTypeBase : public DataAsset {
public:
    std::string guid;

    FIELDS(Required(guid))
};

class IEncounterDataType {
public:
    virtual bool CheckTheRules() const = 0;
    virtual void PreInitiation() = 0;
    virtual void Initiation() = 0;
    virtual void Starting() = 0;
    virtual void Finished() = 0;
    virtual void CloseThis() = 0;

protected:
    virtual ~IEncounterDataType() = default;
};

/// The definition of one encounter: its id, price, rewards, the rules under which it is offered, and where its point
/// stands in the city. Each kind adds what its controller needs.
class EncounterDataTypeBase : public DataTypeBase, public IEncounterDataType {
public:
    List<Ref<RulesBase>> reputationRule;  ///< All must hold for it to be offered.

    // Raised by the operations of the same names; nothing in the game listens, but a scene may.
    Event<> OnInitiation;
    Event<> OnStarting;
    Event<EncounterDataTypeBase&> OnFinished;
    Event<EncounterDataTypeBase&> OnClose;
    Event<EncounterDataTypeBase&> OnFail;

    float rewardCoins = 0.0f;      ///< Paid truncated.
    float rewardRepPoints = 0.0f;  ///< Handed to the result truncated.
    int rewardStreetCredits = 1;
    std::string nameOfEncounterText;
    bool isItFinished = false;  ///< Won at least once; kept in step with the save.
    int ticketsValueToPlay = 1;

    // Where its point stands. The kinds with a course start at the course instead.
    Vec3 pointPosition;
    float pointYaw = 0.0f;  ///< Degrees; the way a car faces as it drives in.
    int tier = 1;           ///< 1 to 4: the difficulty and reward band it was authored for.

    bool CheckTheRules() const override;
    void PreInitiation() override { CheckTheRules(); }
    void Initiation() override { OnInitiation.Raise(); }
    void Starting() override { OnStarting.Raise(); }
    void Finished() override;
    void CloseThis() override { OnClose.Raise(*this); }
    virtual void Fail() { OnFail.Raise(*this); }
    virtual EncounterDataTypeBase& GetDataType() { return *this; }

    FIELDS_AFTER(DataTypeBase, reputationRule, AtLeast(rewardCoins, 0), AtLeast(rewardRepPoints, 0),
                 AtLeast(rewardStreetCredits, 0), Required(nameOfEncounterText), isItFinished,
                 AtLeast(ticketsValueToPlay, 0), pointPosition, pointYaw, InRange(tier, 1, 4))
};

/// The factors from which a designer may derive a kind's rewards with SetCoinsAndRep. The game never calls it.
struct EncounterRewardFactors {
    float valuePerSec = 14.5f;
    float valueEncounterCoins = 1.5f;
    float valueEncounterRep = 0.5f;

    /// Fills the rewards from a measure of the encounter's length or difficulty, each taken up to a whole number.
    void Derive(float measure, EncounterDataTypeBase& data) const;
};

/// A drive through the city, as the junctions at which it turns: each a column and row of the road grid.
struct EncounterCourse {
    std::string guid;  ///< The course's own id: a second encounter with the same one shares the course.
    List<Vec2> corners;

    FIELDS(Required(guid), Required(corners))
};
