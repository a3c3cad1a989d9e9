/*
 * Shows a guidance path as an arrow turning toward the current corner or as a line through the
 * corners left. UpdateVisuals redraws from the entity at each trigger, while switching on or off
 * goes through SetIsOn, which stores the state before telling anyone.
 */
#include "game/traffic/navigation/nav_visualizers.hpp"

#include "engine/render/line_renderer.hpp"

namespace io::Tarnwick::NavSystem::Visualizer {

void NavBaseVisualizer::SetIsOn(bool value) {
    _isOn = value;
    OnChangeState.Raise();
    OnChangeStateCallback();
}

void NavArrowVisualizer::OnChangeStateCallback() {
    if (ShouldTurnOnAndOfArrow && arrow) arrow->Owner().SetActive(isOn());
}

void NavArrowVisualizer::UpdateVisuals(NavEntity& entity, float time) {
    if (!isOn() || !arrow) return;
    const Vec3 corner = entity.CurrentPoint();
    // Uses the arrow's own height, so a corner on the ground does not tilt it downward.
    const Vec3 goal(corner.x, arrow->Position().y, corner.z);
    targetPosition = Lerp(targetPosition, goal, Clamp01(time));
    arrow->LookAt(targetPosition);
}

void NavLineRendererVisualizer::Init() {
    if (!m_LineRenderer) m_LineRenderer = Get<LineRenderer>();
    if (!m_LineRenderer) m_LineRenderer = Owner().Add<LineRenderer>();
}

void NavLineRendererVisualizer::OnChangeStateCallback() {
    // Updates stop while it is off, so the last line would otherwise stay.
    if (!isOn() && m_LineRenderer) m_LineRenderer->points.Clear();
}

void NavLineRendererVisualizer::UpdateVisuals(NavEntity& entity, float /*time*/) {
    // An update may come before Start, so the renderer is secured here too.
    Init();
    if (!isOn()) return;
    List<Vec3>& points = m_LineRenderer->points;
    points.Clear();
    points.Add(entity.MoverPosition());
    const List<Vec3>& path = entity.Path();
    for (int i = std::max(entity.Index(), 0); i < path.Count(); ++i) points.Add(path[i]);
}

}  // namespace io::Tarnwick::NavSystem::Visualizer
