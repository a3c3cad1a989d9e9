#pragma once

class TeleportPoint;
struct HotelLayout;

/// The way through the hotel, from its back door to its front, with the marker that shows while it is open.
TeleportPoint& BuildStaffDoor(const HotelLayout& hotel);
