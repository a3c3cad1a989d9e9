/*
 * Collects, at its first frame, the components beside it that implement IStatisticsElements, and
 * has each one load its saved count.
 */
#include "game/progression/statistics/statistics_manager.hpp"

#include "game/progression/statistics/statistics_element.hpp"

void StatisticsManager::Start() {
    m_StatisticsElements.Clear();
    for (const Ref<Component>& component : Owner().GetAll<Component>()) {
        if (auto* element = dynamic_cast<IStatisticsElements*>(component.Get())) m_StatisticsElements.Add(element);
    }
    for (IStatisticsElements* element : m_StatisticsElements) element->SetUp(*this);
}
