#pragma once

#include "engine/navigation/nav_mesh.hpp"
#include "engine/scene/scene_object.hpp"

class NavMeshAgent;

namespace io::Tarnwick::NavSystem::Data {

/// The way to one target, followed corner by corner. A mover, an object of its own with a navigation agent, stands in
/// for whatever really moves and is where the way is planned from.
class NavEntity {
public:
    static constexpr float kThreshold = 1.89f;  ///< Metres along the mover's heading.

    /// Raised at every step while the current corner is the last one.
    Event<NavEntity&> OnReachLastPoint;
    /// What the visualizers hear, with how far each should ease: 6 a second, or all the way at the first.
    Event<float> visualizeTriggerEvent;

    NavEntity() = default;
    /// A mover of its own there, under `parent`, and the way planned.
    NavEntity(Ref<Transform> target, const Vec3& moverPosition, Ref<Transform> parent);
    /// That object as the mover, with its agent. No way is planned yet.
    NavEntity(Ref<Transform> target, Ref<Transform> mover);
    NavEntity(const NavEntity&) = delete;
    NavEntity& operator=(const NavEntity&) = delete;

    void Setup(Ref<Transform> target, const Vec3& moverPosition, Ref<Transform> parent);
    /// `mover` is moved to `actualMover` first; without one a mover is made there.
    void Setup(Ref<Transform> target, Ref<SceneObject> mover, const Transform& actualMover, Ref<Transform> parent);
    /// Makes the mover if there is none, and puts it there.
    void SetupMover(const Vec3& position, Ref<Transform> parent = nullptr);
    /// Puts the mover's agent there, on the mesh if it can.
    void MoveMover(const Vec3& position);

    /// Plans the way from the mover to the target and steps to its first corner still ahead.
    void CalculatePath();
    /// The same to a new target, while the entity is in use.
    void CalculatePath(Ref<Transform> target);
    /// Plans the way if there is none yet, then steps on.
    void GoNext();
    /// Plans the way anew from its second corner.
    void GenerateNewPath();
    /// Steps past every corner that the mover has already passed.
    void iterate();

    /// The current corner lies just behind the mover, no further behind than the next one.
    bool Check() const;
    bool endCheck() const;
    bool IsNearThreshold() const;
    bool IsLastPoint() const;
    /// Metres left: from the mover to the current corner, and on along the way.
    float CalculateRemainingPathDistance() const;

    void TriggerVisualize();
    /// `owner` hears the visual trigger until it is unsubscribed or destroyed.
    void SubToVisualizer(const Object& owner, std::function<void(float)> action);
    void UnsubToVisualizer(const Object& owner);
    bool visualizeCheck() const { return visualizeTriggerEvent.ListenerCount() > 0; }

    void Enable() { m_IsOccupied = true; }
    void Disable() { m_IsOccupied = false; }
    bool IsOccupied() const { return m_IsOccupied; }

    Vec3 MoverPosition() const { return m_Mover ? m_Mover->GetTransform().Position() : Vec3(); }
    /// Makes a mover at the world's origin if there is none.
    SceneObject& Mover();
    Ref<Transform> MoverTransform() const { return m_Mover ? m_Mover->GetTransform() : Ref<Transform>(); }
    const List<Vec3>& Path() const { return m_Path; }
    const ::NavMeshPath& NavMeshPath() const;
    Ref<::NavMeshAgent> NavMeshAgent();
    Ref<Transform> Target() const { return m_Target; }
    Vec3 TargetPosition() const { return m_Target ? m_Target->Position() : Vec3(); }
    Vec3 CurrentPoint() const { return m_CurrentPoint; }
    std::optional<Vec3> NextPoint() const { return m_NextPoint; }
    int Index() const { return m_Index; }
    void SetIndex(int index) { m_Index = index; }
    float Threshold() const { return m_Threshold; }
    void SetThreshold(float threshold) { m_Threshold = threshold; }

private:
    /// Along the mover's heading; negative behind it.
    float Ahead(const Vec3& point) const;

    Ref<Transform> m_Target;
    Ref<SceneObject> m_Mover;
    Ref<::NavMeshAgent> m_NavMeshAgent;
    ::NavMeshPath m_NavMeshPath;
    List<Vec3> m_Path;
    int m_Index = 0;
    Vec3 m_CurrentPoint;
    std::optional<Vec3> m_NextPoint;
    float m_Threshold = kThreshold;
    bool m_IsOccupied = false;
    std::optional<float> prevTime;
};

}  // namespace io::Tarnwick::NavSystem::Data
