#pragma once

class CameraBlender;
struct HotelLayout;

/// For the hotel scene: the cut-scene camera with its shots of the forecourt, the car park and the staff door, and the
/// caption that goes with them. The scene needs a LevelsManager.
CameraBlender& BuildHotelCutScenes(const HotelLayout& hotel);
