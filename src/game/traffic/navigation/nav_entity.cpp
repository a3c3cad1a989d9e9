/*
 * Plans a path from a mover to a target and keeps a cursor, m_Index, on the corner to head for.
 * The mover is put in place before planning, because the path starts from it. Each plan ends in
 * iterate(), which refreshes the current and next points and skips corners already passed. Whether
 * a corner is passed is measured along the mover's heading, so its rotation matters as much as its
 * position.
 */
#include "game/traffic/navigation/nav_entity.hpp"

#include "engine/navigation/nav_mesh_agent.hpp"

namespace io::Tarnwick::NavSystem::Data {

namespace {

constexpr float kVisualEase = 6.0f;  ///< A second.

}  // namespace

NavEntity::NavEntity(Ref<Transform> target, const Vec3& moverPosition, Ref<Transform> parent) {
    Setup(target, moverPosition, parent);
}

// The mover must not be null, as its owner is read at once. The path stays empty until the first
// GoNext or CalculatePath.
NavEntity::NavEntity(Ref<Transform> target, Ref<Transform> mover)
    : m_Target(target),
      m_Mover(mover->Owner()),
      m_NavMeshAgent(mover->Owner().Get<::NavMeshAgent>()),
      m_IsOccupied(true) {}

void NavEntity::Setup(Ref<Transform> target, const Vec3& moverPosition, Ref<Transform> parent) {
    m_Target = target;
    SetupMover(moverPosition, parent);
    m_IsOccupied = true;
    CalculatePath();
}

void NavEntity::Setup(Ref<Transform> target, Ref<SceneObject> mover, const Transform& actualMover,
                      Ref<Transform> parent) {
    m_Target = target;
    if (mover) {
        m_Mover = mover;
        m_NavMeshAgent = mover->Get<::NavMeshAgent>();
        MoveMover(actualMover.Position());
    } else {
        SetupMover(actualMover.Position(), parent);
    }
    m_IsOccupied = true;
    CalculatePath();
}

void NavEntity::SetupMover(const Vec3& position, Ref<Transform> parent) {
    // A mover that exists is reused and only moved; the parent matters just when one is made.
    if (!m_Mover) {
        SceneObject& mover = parent ? parent->Owner().AddChild("Mover") : SceneObject::Create("Mover");
        mover.Add<::NavMeshAgent>();
        m_Mover = mover;
    }
    m_Mover->GetTransform().SetPosition(position);
    m_NavMeshAgent = m_Mover->Get<::NavMeshAgent>();
}

void NavEntity::MoveMover(const Vec3& position) {
    Mover();
    const Ref<::NavMeshAgent> agent = NavMeshAgent();
    if (agent && agent->Warp(position)) return;
    // Off the mesh the agent will not go; the object goes, and the agent wakes again where it is.
    if (agent) agent->SetEnabled(false);
    m_Mover->GetTransform().SetPosition(position);
    if (!agent) return;
    agent->SetEnabled(true);
    agent->SetEnabled(false);
    agent->SetEnabled(true);
}

void NavEntity::CalculatePath() {
    const Ref<::NavMeshAgent> agent = NavMeshAgent();
    // Without an agent or a target the path becomes empty, and iterate() then leaves the current
    // and next points as they were.
    m_NavMeshPath = agent && m_Target ? agent->CalculatePath(m_Target->Position()) : ::NavMeshPath{};
    m_Path = m_NavMeshPath.corners;
    iterate();
}

void NavEntity::CalculatePath(Ref<Transform> target) {
    if (!m_IsOccupied) return;
    m_Target = target;
    CalculatePath();
}

void NavEntity::GoNext() {
    if (m_Path.IsEmpty()) {
        if (!m_Target || !m_Mover) return;
        CalculatePath();
        // Planning has already stepped. Going on to iterate() would raise OnReachLastPoint twice
        // on a path of one corner.
        return;
    }
    iterate();
}

void NavEntity::GenerateNewPath() {
    // On a path of a single corner, iterate() clamps this back to 0.
    m_Index = 1;
    CalculatePath();
}

void NavEntity::iterate() {
    // A new way may be shorter than the corner that the old one had reached: it then goes on from its last.
    while (!m_Path.IsEmpty()) {
        const int last = m_Path.Count() - 1;
        m_Index = std::clamp(m_Index, 0, last);
        m_CurrentPoint = m_Path[m_Index];
        m_NextPoint = m_Index < last ? std::optional(m_Path[m_Index + 1]) : std::nullopt;
        if (m_Index >= last) {
            OnReachLastPoint.Raise(*this);
            return;
        }
        // One call can pass several corners: if corners 1, 2 and 3 lie -1.5, -0.5 and 4 m ahead,
        // the index goes from 1 to 3.
        if (!Check()) return;
        ++m_Index;
    }
}

float NavEntity::Ahead(const Vec3& point) const {
    if (!m_Mover) return 0.0f;
    const Transform& mover = m_Mover->GetTransform();
    // Sideways distance does not count: with a forward of (0, 0, 1), a corner offset by (3, 0, -1)
    // gives -1. Without a mover the result is 0, which counts as near but not as passed.
    return Dot(point - mover.Position(), mover.Forward());
}

bool NavEntity::Check() const {
    const float current = Ahead(m_CurrentPoint);
    const float next = m_NextPoint ? Ahead(*m_NextPoint) : current;
    // At a threshold of 1.89, a corner at -1 with the next at 5 is passed. One at -2.5 is too far
    // behind, and one at -1 with the next at -3 fails the comparison. Without a next corner that
    // comparison holds by itself.
    return current < 0.0f && current <= next && IsNearThreshold();
}

bool NavEntity::endCheck() const { return Ahead(m_CurrentPoint) < 0.0f && IsNearThreshold(); }

bool NavEntity::IsNearThreshold() const { return std::abs(Ahead(m_CurrentPoint)) <= m_Threshold; }

bool NavEntity::IsLastPoint() const { return !m_Path.IsEmpty() && m_Index >= m_Path.Count() - 1; }

float NavEntity::CalculateRemainingPathDistance() const {
    if (m_Path.IsEmpty()) return 0.0f;
    float remaining = Distance(MoverPosition(), m_CurrentPoint);
    // Starts with the stretch that leaves the current corner: with 4 corners and index 1, it adds
    // 1 to 2 and 2 to 3.
    for (int i = std::clamp(m_Index, 0, m_Path.Count() - 1) + 1; i < m_Path.Count(); ++i) {
        remaining += Distance(m_Path[i - 1], m_Path[i]);
    }
    return remaining;
}

void NavEntity::TriggerVisualize() {
    const float now = Time::Now();
    // A step of 0.1 s gives 0.6, but one of 0.5 s gives 3, so listeners must clamp it.
    const float ease = prevTime ? kVisualEase * (now - *prevTime) : 1.0f;
    if (visualizeCheck()) visualizeTriggerEvent.Raise(ease);
    // Kept up to date without listeners too, so a late one does not get the whole wait as its
    // first ease.
    prevTime = now;
}

void NavEntity::SubToVisualizer(const Object& owner, std::function<void(float)> action) {
    visualizeTriggerEvent.Subscribe(&owner, std::move(action));
}

void NavEntity::UnsubToVisualizer(const Object& owner) { visualizeTriggerEvent.UnsubscribeAll(&owner); }

SceneObject& NavEntity::Mover() {
    if (!m_Mover) SetupMover({});
    return *m_Mover;
}

const ::NavMeshPath& NavEntity::NavMeshPath() const {
    // Reads the stored agent directly, since the lookup in NavMeshAgent() is not open to a const
    // method.
    if (!m_NavMeshPath.corners.IsEmpty() || !m_NavMeshAgent) return m_NavMeshPath;
    return m_NavMeshAgent->Path();
}

Ref<::NavMeshAgent> NavEntity::NavMeshAgent() {
    if (!m_NavMeshAgent && m_Mover) m_NavMeshAgent = m_Mover->Get<::NavMeshAgent>();
    return m_NavMeshAgent;
}

}  // namespace io::Tarnwick::NavSystem::Data
