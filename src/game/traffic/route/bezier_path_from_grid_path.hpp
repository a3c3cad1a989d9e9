#pragma once

#include "game/core/singletons/component_singleton.hpp"
#include "game/traffic/grid/grid_path_finder.hpp"
#include "kits/spline/spline.hpp"

/// Lays a spline over the route that the finder found, flowing out from the car, and keeps its head on the car: five
/// points that run straight ahead along the road when the car faces the way, and round in a U-turn when it does not.
class BezierPathFromGridPath final : public ComponentSingleton<BezierPathFromGridPath> {
public:
    /// For listeners that draw a list of points. The route itself does not raise it.
    static inline Event<const List<Vec3>&> OnBezierPathCreated;

    static constexpr int kStartPoints = 5;

    Ref<Spline> m_SplineComputer;
    Ref<Transform> objectOnAPath;  ///< The car being guided.
    Ref<Transform> StartPointSpaceTransform;
    List<Vec3> CirclePoints{std::vector<Vec3>(kStartPoints)};
    float radius = 1.0f;
    float circleT = 0.0f;
    int howManyStartpoints = 0;

    /// The finder's own list, so it follows later routes too.
    const GridRoute* m_gridCellData = nullptr;
    /// The last tile under the car that is not on the route: where the route starts.
    Ref<GridCell> CurruntPlayerGridCell;
    /// Route tiles the car has entered since the route arrived.
    GridRoute ProcessingPoint;
    GridRoute playerPassedCell;

    std::optional<SplineSample> playerProjectionSample;
    Vec3 tempPos;
    Vec3 CharacterSplinePoint;

    void HandleOnPathCreated(const GridRoute& route);
    void HandlePlayerCurruntPlayerCellData(Ref<GridCell> tile);
    /// The same spline from the lane points of a route rather than its tiles.
    void HandlePontsOnaPath(const List<Ref<RoadPath>>& points);
    /// Takes those positions as the spline's points, as they stand.
    void HandleNavPath(const List<Vec3>& positions);
    void TryGenereatPathFromNave();

    bool HasRoute() const { return m_gridCellData != nullptr && !m_gridCellData->IsEmpty(); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void Update() override;

    /// Grows the spline to the fan and those points, tweening each new one out from where it was.
    void FlowTo(const List<Vec3>& targets);
    void CreatCirclePoint();

    List<Vec3> m_splinePoints;  ///< Of the last navigation path.
};
