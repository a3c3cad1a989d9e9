/*
 * Counts the player's entries into grid cells and colours the cells by totals read from the
 * database. A cell's trigger raises a static event, which HeatMapManager turns into a local count
 * and a database update. HeatMapData holds this scene's counts and ShowHeatMapData the totals read
 * back, and neither feeds the other.
 */
#include "game/services/heat_map/heat_map.hpp"

#include "engine/core/random.hpp"
#include "engine/physics/collider.hpp"
#include "game/core/tags.hpp"

#include <algorithm>

void HeatMapGrid::OnTriggerEnter(Collider& other) {
    if (other.BodyObject().tag == tags::kPlayer) OnTriggerEnterEvent.Raise(GetHeatMapId());
}

void HeatMapGridController::OnEnable() {
    if (const auto manager = HeatMapManager::Instance()) manager->SetHeatMapController(*this);
}

void HeatMapManager::SetHeatMapController(HeatMapGridController& controller) {
    m_HeatMapController = controller;
    // Starting afresh drops the ids of an earlier grid. The zero entries made next also decide
    // which cells HandleCellEntered accepts.
    HeatMapData.clear();
    for (const Ref<HeatMapGridBase>& cell : controller.listOfGridCell) HeatMapData[cell->GetHeatMapId()] = 0;
}

void HeatMapManager::HandleCellEntered(int id) {
    const auto cell = HeatMapData.find(id);
    if (cell == HeatMapData.end()) return;
    // The running count is what is added, so a cell that one player keeps coming back to weighs more.
    const int count = ++cell->second;
    // Three entries into one cell send 1, 2 and 3, which raises its stored total by 6.
    if (const auto database = FirebaseDatabaseController::Instance()) database->UpdataHeatMapData(mapName, id, count);
}

void HeatMapManager::GetMapData() {
    FirebaseDatabaseController::Instance()->GetMapHeatData(
        mapName, [self = Ref<HeatMapManager>(this)](const HeatMapCounts* counts) {
            // The read ends later, when this manager may be gone.
            if (self) self->OnHeatMapData(counts);
        });
}

void HeatMapManager::OnHeatMapData(const HeatMapCounts* counts) {
    // An empty map has no extremes, and the iterators read below would point past its end.
    if (counts == nullptr || counts->empty()) return;
    ShowHeatMapData = *counts;
    const auto [lowest, highest] = std::ranges::minmax_element(ShowHeatMapData, {}, &HeatMapCounts::value_type::second);
    m_MinValue = lowest->second;
    m_MaxValue = highest->second;
    if (m_HeatMapController) ColourCells();
}

void HeatMapManager::ColourCells() {
    for (const auto& [id, count] : ShowHeatMapData) {
        // Ids come from the database and serve as list positions, so one without a cell in this
        // grid is skipped.
        if (!m_HeatMapController->listOfGridCell.HasIndex(id)) continue;
        // The scale starts at zero, not at m_MinValue: with a maximum of 200, a count of 50 gets a
        // share of 0.25.
        const float share = InverseLerp(0.0f, static_cast<float>(m_MaxValue), static_cast<float>(count));
        m_HeatMapController->SetGridCellValue(id, Lerp(coldColour, hotColour, share));
    }
}

void HeatMapManager::SetHeatMapValue() {
    constexpr int kTestMaximum = 400;
    m_MinValue = 0;
    m_MaxValue = kTestMaximum;
    // Just the registered cells get numbers; ShowHeatMapData and the cells' colours stay as they
    // are.
    for (auto& [id, count] : HeatMapData) count = Random().Range(0, kTestMaximum);
}
