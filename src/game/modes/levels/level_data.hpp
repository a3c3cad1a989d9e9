#pragma once

#include "engine/assets/data_asset.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/template.hpp"
#include "game/core/state/game_state.hpp"
#include "game/modes/missions/commands.hpp"

/// In front of the hotel the start is the scene's own; the other two are given by the level's LevelController.
enum class PlayerPostions { frontOfHotel, backOfHotel, wayOfHotel };
enum class CarPostions { frontOfHotel, backOfHotel, wayOfHotel };

/// A place on the hotel's grounds, in metres from the middle of the car park (x east, z north), and a heading in
/// degrees (0 north, 90 east).
struct SetPiecePlace {
    Vec2 at{0.0f};
    float yaw = 0.0f;

    FIELDS(Required(at), yaw)
};

/// A marked bay of a set piece.
struct SetPieceSpot {
    enum class Kind { Bay, Angled, Parallel };

    Vec2 at{0.0f};
    float yaw = 0.0f;       ///< The way a car faces when it stands in it.
    bool facing = false;    ///< The car must face that way: arrows show it.
    Kind kind = Kind::Bay;  ///< Only its painted lines.

    FIELDS(Required(at), yaw, facing, kind)
};

/// What a level brings to the car park: a spot for each car, in the order of the cars, and what stands in the way.
struct SetPieceLayout {
    List<SetPieceSpot> spots;
    List<SetPiecePlace> parkedCars;
    List<Vec2> pillars;
    List<Vec2> cones;
    List<SetPiecePlace> carStarts;  ///< Where a parking level's car waits.
    SetPiecePlace driverStart;

    FIELDS(Required(spots), parkedCars, pillars, cones, carStarts, driverStart)
};

/// One valet or parking level.
class LevelsScriptableObjects final : public DataAsset {
public:
    /// The one that free roaming plays.
    static constexpr std::string_view kFreeRoaming = "levels/free_roaming";
    List<CommandType> CommandTypes;  ///< The mission's steps.
    Template parkingTemplate;        ///< The set piece, with its spots and a LevelController.
    /// The guests' cars in their order, as places in the catalogue. Where it runs out they change with the level.
    List<int> indexOfCars;
    float levelTimer = 120.0f;  ///< Seconds.
    PlayerPostions playerPostion = PlayerPostions::frontOfHotel;
    CarPostions carPostion = CarPostions::frontOfHotel;
    GameModeEnum gameMode = GameModeEnum::ValetParking;
    bool startBlending = false;  ///< It opens with the cut-scene camera.
    std::string videoClip;       ///< The name of its tutorial clip, if it has one.
    SetPieceLayout setPiece;     ///< What `parkingTemplate` is made of, where the content does not name one.

    FIELDS(CommandTypes, parkingTemplate, indexOfCars, AtLeast(levelTimer, 0), playerPostion, carPostion, gameMode,
           startBlending, videoClip, setPiece)
};

/// The levels, in the order of the save's records.
class LevelsContainerScriptableObject final : public DataAsset {
public:
    List<Ref<LevelsScriptableObjects>> levelsTemplates;

    FIELDS(Required(levelsTemplates))
};

/// On the root of a set piece: where its driver and its cars start, on the ground. They are read from the template,
/// so they must be authored where they are in the world.
class LevelController final : public Component {
public:
    Ref<Transform> playerPos;
    List<Ref<Transform>> carPositon;
};
