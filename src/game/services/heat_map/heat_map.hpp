#pragma once

#include "engine/core/color.hpp"
#include "game/services/heat_map/firebase.hpp"

/// One cell of a map's heat map.
class HeatMapGridBase : public Component {
public:
    /// The player's car has entered the cell with that id.
    static inline Event<int> OnTriggerEnterEvent;

    int GetHeatMapId() const { return m_HeatMapGridId; }
    void SetHeatMapId(int id) { m_HeatMapGridId = id; }
    /// How busy the cell is, as a colour for whoever draws the map.
    Color HeatMapValue() const { return heat; }
    void SetHeatMapValue(Color colour) { heat = colour; }

private:
    int m_HeatMapGridId = 0;
    Color heat = kClear;
};

/// A cell that is the trigger on its object.
class HeatMapGrid final : public HeatMapGridBase {
    void OnTriggerEnter(Collider& other) override;
};

/// The cells of one map. Build it after HeatMapManager, with which it registers as it is enabled.
class HeatMapGridController final : public Component {
public:
    List<Ref<HeatMapGridBase>> listOfGridCell;  ///< Each cell's id is its position here.

    void SetGridCellValue(int index, Color colour) { listOfGridCell[index]->SetHeatMapValue(colour); }

private:
    void OnEnable() override;
};

/// Counts where the player drives on this map, and adds that to the totals in the realtime database.
class HeatMapManager final : public ComponentSingleton<HeatMapManager> {
public:
    std::string mapName;
    Color coldColour = Color::Hex(0x22D3C5);
    Color hotColour = Color::Hex(0xFF4D5E);

    HeatMapCounts HeatMapData;      ///< Entries since the scene loaded.
    HeatMapCounts ShowHeatMapData;  ///< The totals as they were last read.
    int m_MaxValue = 0;
    int m_MinValue = 0;

    void SetHeatMapController(HeatMapGridController& controller);

    /// Reads the totals, and colours the cells by them.
    void GetMapData();
    void GetBlueTeamHeatMapData() { GetMapData(); }
    void GetRedTEamHeatMapData() { GetMapData(); }
    /// Fills this scene's counts with random ones, for trying out a view of them.
    void SetHeatMapValue();

private:
    void OnEnable() override { Listen(HeatMapGridBase::OnTriggerEnterEvent, &HeatMapManager::HandleCellEntered); }
    void HandleCellEntered(int id);
    void OnHeatMapData(const HeatMapCounts* counts);
    void ColourCells();

    Ref<HeatMapGridController> m_HeatMapController;
};
