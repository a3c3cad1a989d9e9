#pragma once

class SceneObject;
class VirtualCamera;

/// The room behind the main menu. Its floor is solid and level with the origin, and mirrors whatever stands on it.
struct Showroom {
    SceneObject& turntable;  ///< At the origin; the car goes under it.
    VirtualCamera& homeCamera;
    VirtualCamera& garageCamera;  ///< In its overall shot, looking at the turntable.
};

Showroom BuildShowroom();
