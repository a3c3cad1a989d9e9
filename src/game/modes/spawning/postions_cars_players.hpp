#pragma once

#include "game/core/singletons/component_singleton.hpp"

class LevelController;
class LevelsScriptableObjects;

/// Announces where a level's driver and cars start. All places are on the ground.
class PostionsCarsPlayers final : public ComponentSingleton<PostionsCarsPlayers> {
public:
    static inline Event<Transform&> carPostion;  ///< Once for each car.
    static inline Event<Transform&> playerPostion;

    Ref<Transform> playerFrontOfHotel;
    Ref<Transform> carFrontOfHotel;

    // The latest starts that were taken from a set piece.
    Ref<Transform> playerBackOfHotel;
    Ref<Transform> playerWayOfHotel;
    Ref<LevelsScriptableObjects> curruntLevelData;

private:
    void OnEnable() override;
    void OnStart();
    void OnReset();

    void AnnouncePlayer();
    void AnnounceCars() const;
    LevelController& SetPiece() const;
};
