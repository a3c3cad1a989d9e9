#pragma once

#include "engine/assets/data_asset.hpp"
#include "engine/core/math.hpp"

#include <optional>

enum class District { OldTown, Square, Midtown, Towers, Park, Hill, Hotel, Warehouses, Containers, DriftLot };

/// A spot on the ground, and the way to face there.
struct CityPlace {
    std::string name;
    Vec3 position;
    float yaw = 0.0f;  ///< Degrees.

    FIELDS(Required(name), position, yaw)
};

/// Neighbouring squares of the grid with no street between them.
struct MergedBlock {
    int column = 0;
    int row = 0;
    int columns = 1;
    int rows = 1;

    FIELDS(AtLeast(column, 0), AtLeast(row, 0), InRange(columns, 1, 4), InRange(rows, 1, 4))
};

/// The city as it is authored. Everything else about it is derived from this; see `CityLayout`.
/// Columns count eastwards (+x) and rows northwards (+z). The sea lies to the south and the west.
class CityPlan final : public DataAsset {
public:
    int seed = 1;
    /// A map with north at the top and a letter for each square: Old town, Square, Midtown, Towers, Park, Hotel,
    /// Warehouses, Containers, Drift lot, and U for the hill. A street between two blocks of hill is the tunnel.
    List<std::string> blocks;
    List<MergedBlock> merged;
    CityPlace playerStart;
    List<CityPlace> viewpoints;
    List<Vec2> benchmarkRoute;  ///< The column and row of each junction at which it turns.
    List<std::string> shopNames;
    List<std::string> firmNames;
    std::string hotelName;

    FIELDS(seed, Required(blocks), merged, playerStart, viewpoints, Required(benchmarkRoute), Required(shopNames),
           Required(firmNames), Required(hotelName))

    int Columns() const { return static_cast<int>(blocks.First().size()); }
    int Rows() const { return blocks.Count(); }
    /// Empty outside the map.
    std::optional<District> DistrictAt(int column, int row) const;
    /// The merged block that holds that square, or else the square alone.
    MergedBlock BlockAt(int column, int row) const;

    void OnLoaded() override;
};
