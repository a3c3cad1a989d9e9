/*
 * Draws short looping lessons from tables of timed poses. Play looks a clip up by name, sets its
 * words and notes the real time; after that Update calls Draw, which turns the time gone by into a
 * moment of the clip and hands the picture a function that paints it. Each picture follows from
 * that moment alone, so only the name and the starting time are kept between frames.
 */
#include "scenes/levels/tutorial_clips.hpp"

#include "engine/canvas/graphic.hpp"
#include "engine/canvas/label.hpp"
#include "engine/canvas/paint/painter.hpp"
#include "engine/time/time.hpp"
#include "scenes/ui/theme.hpp"

#include <map>

namespace {

/// Where the car is at a moment of a clip: in the picture's units (0..1 across, 0..1 up) and degrees (0 up, 90 right).
struct Pose {
    // Seconds from the start of the clip, rising along a path. A bay's pose does not use it.
    float time;
    Vec2 at;
    float yaw;
};

// The car's path needs at least one pose. A walker's path is either empty or has three or more,
// since PaintClip reads its second and third to tell when the driver is in the car.
struct Clip {
    std::string_view lesson;  ///< What it teaches, in a line under the picture.
    std::vector<Pose> car;
    std::vector<Pose> walker;  ///< Empty when the driver stays in the car.
    // Its yaw also turns the parked cars beside it.
    Pose bay;
    bool facing = false;  ///< The bay shows the way to face.
    std::vector<Vec2> parked;
    float length = 6.0f;  ///< Seconds, and then it starts over.
};

const std::map<std::string, Clip, std::less<>>& Clips() {
    // The table is built at the first call and never changes, so a reference to one of its clips
    // stays valid. std::less<> lets a string_view be looked up without making a string.
    static const std::map<std::string, Clip, std::less<>> clips{
        {"valet",
         {.lesson = "Get in the guest's car, follow the arrows, park inside the lines, and step out.",
          .car = {{0.0f, {0.2f, 0.2f}, 90.0f},
                  {1.5f, {0.2f, 0.2f}, 90.0f},
                  {3.0f, {0.7f, 0.3f}, 20.0f},
                  {4.5f, {0.7f, 0.72f}, 0.0f}},
          .walker = {{0.0f, {0.1f, 0.35f}, 0.0f},
                     {1.4f, {0.2f, 0.26f}, 0.0f},
                     {4.6f, {0.76f, 0.72f}, 0.0f},
                     {6.0f, {0.5f, 0.5f}, 0.0f}},
          .bay = {0.0f, {0.7f, 0.72f}, 0.0f},
          .length = 6.5f}},
        {"reverse",
         {.lesson = "Back into the bay: the arrow in it shows which way the car must face.",
          .car = {{0.0f, {0.2f, 0.3f}, 90.0f}, {2.0f, {0.6f, 0.3f}, 90.0f}, {4.0f, {0.5f, 0.72f}, 180.0f}},
          .bay = {0.0f, {0.5f, 0.72f}, 180.0f},
          .facing = true,
          .parked = {{0.36f, 0.72f}, {0.64f, 0.72f}}}},
        {"angled",
         {.lesson = "Swing wide, then turn in along the slanted lines.",
          .car = {{0.0f, {0.15f, 0.25f}, 90.0f}, {2.0f, {0.45f, 0.25f}, 70.0f}, {4.0f, {0.62f, 0.66f}, 30.0f}},
          .bay = {0.0f, {0.62f, 0.66f}, 30.0f},
          .parked = {{0.42f, 0.66f}, {0.82f, 0.66f}}}},
        {"parallel",
         {.lesson = "Pull up past the gap, then reverse in and straighten up between the cars.",
          .car = {{0.0f, {0.2f, 0.35f}, 90.0f},
                  {1.8f, {0.66f, 0.4f}, 90.0f},
                  {3.4f, {0.52f, 0.6f}, 60.0f},
                  {4.6f, {0.46f, 0.66f}, 90.0f}},
          .bay = {0.0f, {0.46f, 0.66f}, 90.0f},
          .parked = {{0.22f, 0.66f}, {0.72f, 0.66f}}}},
        {"hold",
         {.lesson = "Stop inside the green lines and hold the car still there.",
          .car = {{0.0f, {0.5f, 0.15f}, 0.0f}, {2.5f, {0.5f, 0.62f}, 0.0f}, {5.5f, {0.5f, 0.62f}, 0.0f}},
          .bay = {0.0f, {0.5f, 0.62f}, 0.0f}}},
    };
    return clips;
}

// Before the first pose and after the last the path stands still; in between, the move eases in
// and out. In "reverse" at 3.0 seconds the car is halfway from 2.0 to 4.0, which gives the place
// (0.55, 0.51) and a yaw of 135. The path must not be empty.
Pose At(const std::vector<Pose>& path, float time) {
    if (time <= path.front().time) return path.front();
    for (size_t index = 1; index < path.size(); ++index) {
        const Pose& from = path[index - 1];
        const Pose& to = path[index];
        if (time > to.time) continue;
        const float t = SmoothStep(0.0f, 1.0f, (time - from.time) / std::max(to.time - from.time, 1e-3f));
        // DeltaAngle takes the shorter way round: from 350 to 10 degrees the car turns by 20, not
        // back by 340.
        return {time, Lerp(from.at, to.at, t), from.yaw + DeltaAngle(from.yaw, to.yaw) * t};
    }
    return path.back();
}

/// A box of that size in the picture's units, turned by `yaw`, as its four corners on the screen.
std::array<Vec2, 4> Corners(const Rect& rect, const Pose& pose, Vec2 size) {
    // Both sides are measured by the picture's height, so a car keeps its shape as it turns in a
    // picture that is wider than high. At a height of 340 a car is 57.8 long and 30.6 wide.
    const float scale = rect.Size().y;
    const float radians = pose.yaw * kDegToRad;
    const Vec2 forward{std::sin(radians), std::cos(radians)};
    const Vec2 right{forward.y, -forward.x};
    const Vec2 middle = rect.min + pose.at * rect.Size();
    const Vec2 along = forward * (size.y * scale / 2.0f);
    const Vec2 across = right * (size.x * scale / 2.0f);
    // The order is back left, back right, front right, front left; PaintClip relies on the last
    // two being the front edge.
    return {middle - along - across, middle - along + across, middle + along + across, middle + along - across};
}

constexpr Vec2 kCar{0.09f, 0.17f};
constexpr Vec2 kBay{0.13f, 0.22f};

void PaintCar(const Painter& painter, const Rect& rect, const Pose& pose, Color color) {
    const std::array<Vec2, 4> body = Corners(rect, pose, kCar);
    painter.Polygon(body, color);
    // The windscreen, so that the way it faces shows.
    Pose glass = pose;
    const float radians = pose.yaw * kDegToRad;
    glass.at += Vec2(std::sin(radians), std::cos(radians)) * (kCar.y * 0.18f * rect.Size().y / rect.Size().x);
    painter.Polygon(Corners(rect, glass, {kCar.x * 0.8f, kCar.y * 0.22f}), ui::kInk.WithAlpha(0.7f));
}

void PaintClip(const Clip& clip, float time, const Painter& painter, const Rect& rect) {
    painter.Box(rect, {.color = Color::Hex(0x2B3036), .radius = 18.0f});
    const std::array<Vec2, 4> bay = Corners(rect, clip.bay, kBay);
    // The lines turn green when the car's last pose is reached, not when it first stands in the
    // bay: in "hold" it stops at 2.5 seconds and they change at 5.5.
    const bool parked = time >= clip.car.back().time;
    const Color lines = parked ? Color::Hex(0x3DF58A) : Color::Hex(0xFFC23D);
    // The first corner comes again at the end to close the outline.
    const std::array<Vec2, 5> outline{bay[0], bay[1], bay[2], bay[3], bay[0]};
    painter.Polyline(outline, 4.0f, lines);
    if (clip.facing) {
        const Vec2 middle = (bay[0] + bay[1] + bay[2] + bay[3]) / 4.0f;
        const Vec2 tip = (bay[2] + bay[3]) / 2.0f;
        painter.Line(middle - (tip - middle) * 0.5f, Lerp(middle, tip, 0.7f), 4.0f, lines);
    }
    for (const Vec2 at : clip.parked) PaintCar(painter, rect, {0.0f, at, clip.bay.yaw}, Color::Hex(0x6B7785));
    PaintCar(painter, rect, At(clip.car, time), Color::Hex(0xE8503A));
    if (clip.walker.empty()) return;
    const Pose walker = At(clip.walker, time);
    // The driver is not drawn between the second and third pose. In "valet" that is from 1.4 to
    // 4.6 seconds, just around the car's move from 1.5 to 4.5.
    const bool driving = time > clip.walker[1].time && time < clip.walker[2].time;
    if (!driving) painter.Circle(rect.min + walker.at * rect.Size(), rect.Size().y * 0.025f, Color::Hex(0x22D3C5));
}

}  // namespace

void DrawnTutorialClip::Play(const std::string& clip) {
    const auto known = Clips().find(clip);
    // An unknown name leaves no clip to draw, and the words keep the text they had.
    playing = known != Clips().end() ? clip : std::string();
    if (words && known != Clips().end()) words->text = known->second.lesson;
    startedAt = Time::RealNow();
    Draw();
}

// The picture keeps its last paint until the next Draw, which finds no clip and takes it off.
void DrawnTutorialClip::Stop() { playing.clear(); }

void DrawnTutorialClip::Update() { Draw(); }

void DrawnTutorialClip::Draw() {
    if (!picture) return;
    const auto clip = Clips().find(playing);
    if (clip == Clips().end()) {
        picture->paint = {};
        return;
    }
    // The remainder makes the clip start over: 13.5 seconds into one of 6.5 is its moment 0.5.
    const float time = std::fmod(Time::RealNow() - startedAt, clip->second.length);
    // The moment is copied, so the picture shows the same one however often it is painted before
    // the next Draw. The clip is held by reference, which the lasting table allows.
    picture->paint = [&clip = clip->second, time](const Painter& painter, const Rect& rect) {
        PaintClip(clip, time, painter, rect);
    };
}

bool DrawnTutorialClip::Knows(std::string_view clip) { return Clips().contains(clip); }
