#include "art/city/plan/city_layout.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "game/progression/score/score_system.hpp"
#include "game/progression/stunts/traffic_collectors.hpp"
#include "game/traffic/drivers/chaotic_bot_controller.hpp"
#include "game/traffic/police/police_state_maneger.hpp"
#include "kits/sound/sound.hpp"
#include "play_support/driving_test.hpp"
#include "scenes/sound/sound_bank.hpp"

#include <deque>

namespace {

/// Metres from the middle of a car's body to its flank.
float HalfWidthOf(const Collider& body) {
    const Transform& car = body.Owner().GetTransform();
    const Vec3 far = car.Position() + car.Right() * 10.0f;
    return 10.0f - Distance(body.ClosestPoint(far), far);
}

/// A car of the city's cruising traffic, as the player sees it.
struct Quarry {
    Ref<SceneObject> car;
    Ref<BoxCollider> body;

    Vec3 Position() const { return Flatten(car->GetTransform().Position()); }
    Vec3 Forward() const { return Normalize(Flatten(car->GetTransform().Forward())); }
    float Speed() const { return Length(car->Get<RigidBody>()->Velocity()); }
    float HalfWidth() const { return HalfWidthOf(*body); }
};

/// Where the player's car should be, beside or behind its quarry, in metres from the quarry's middle along its way.
struct Station {
    float ahead = -9.0f;
    float side = 0.0f;  ///< To the quarry's right.
};

/// The real car among the real traffic of the night city, with the traffic stunts counted. The player finds a
/// cruising car, starts behind it and drives up to it with the keys, through whatever turns it takes.
class CityStunts : public DrivingTest {
protected:
    static constexpr float kFollowing = -9.0f;  ///< Metres, middle to middle.
    static constexpr float kCatchUp = 6.0f;     ///< Metres a second faster than the quarry, at most.
    static constexpr float kLaneWidth = 2.0f * city::kLaneOffset;

    void SetUp() override {
        StartDriving();
        for (Event<float>* stunt : {&NearHitCarCollector::OnNearHitCar, &OvertakeCarCollector::OnPlayerTakeOver,
                                    &KissCarCollector::OnKiss, &PaintExchangeCarCollector::OnPaintExchange}) {
            stunts.Add(stunt->Subscribe([this, stunt](float) { ++counts[stunt]; }));
        }
        // Let the traffic come out round the start.
        game->Run(6.0f);
    }

    int Count(Event<float>& stunt) { return counts[&stunt]; }

    /// A cruising car under way on a straight, the nearest first, that is not the last one tried.
    std::optional<Quarry> FindQuarry() {
        const Vec3 player = Flatten(Position());
        std::optional<Quarry> best;
        for (const Ref<ChaoticBotController>& driver : FindAll<ChaoticBotController>()) {
            SceneObject& car = driver->Owner();
            if (!car.name.starts_with("Traffic") || car.Get<PoliceStateManeger>() || &car == tried.Get()) continue;
            const Quarry quarry{car, car.GetTransform().FindChild("Collider")->Owner().Get<BoxCollider>()};
            const bool straight = std::abs(quarry.Forward().x) > 0.999f || std::abs(quarry.Forward().z) > 0.999f;
            if (!straight || quarry.Speed() < 5.0f || Distance(quarry.Position(), player) > 80.0f) continue;
            if (!best || Distance(quarry.Position(), player) < Distance(best->Position(), player)) best = quarry;
        }
        return best;
    }

    /// Metres that it can go before a junction where it might turn or stop.
    static float RoomAhead(const Quarry& quarry) {
        float room = kInfinity;
        for (const Junction& junction : CityLayout::Current().junctions) {
            if (!junction.isCorner && !junction.HasSignals()) continue;
            const Vec3 offset = Flatten(junction.position) - quarry.Position();
            const float along = Dot(offset, quarry.Forward());
            if (along > 0.0f && std::abs(Dot(offset, city::RightOf(quarry.Forward()))) < kLaneWidth) {
                room = std::min(room, along - city::kHalfRoad);
            }
        }
        return room;
    }

    /// Starts the player behind a new quarry, in its lane.
    std::optional<Quarry> StartBehindOne() {
        std::optional<Quarry> quarry = FindQuarry();
        if (!quarry) return quarry;
        tried = quarry->car;
        trail.Clear();
        trail.Add(quarry->Position() + quarry->Forward() * kFollowing);
        trail.Add(quarry->Position());
        game_view::Place(trail.First() + kUp * 0.5f, YawOf(quarry->Forward()));
        return quarry;
    }

    /// Drives with the keys towards the station that `plan` gives for each frame, until it says that it is done.
    /// False when the quarry is lost, or has turned or stopped during a move that needs it to keep straight on.
    bool Drive(const Quarry& quarry, bool keepsStraight, const std::function<std::optional<Station>(float)>& plan,
               float leastSpeed = 5.0f) {
        Pilot pilot(*game);
        const Vec3 heading = quarry.Forward();
        for (float elapsed = 0.0f; !HasFatalFailure(); elapsed += game->FrameSeconds()) {
            if (!quarry.car->IsActive() || elapsed > 60.0f) break;
            if (keepsStraight && (Dot(quarry.Forward(), heading) < 0.99f || quarry.Speed() < leastSpeed)) break;
            const std::optional<Station> station = plan(elapsed);
            if (!station) {
                pilot.ReleaseKeys();
                return true;
            }
            if (Distance(trail.Last(), quarry.Position()) > 0.5f) trail.Add(quarry.Position());
            pilot.Begin({.points = RouteTo(quarry, *station), .speed = WantedSpeed(quarry, *station), .stops = false});
            if (pilot.Steer() != Pilot::Status::Driving) break;
            Step();
        }
        pilot.ReleaseKeys();
        return false;
    }

    /// Along the quarry's trail from just ahead of the player, then on along its way, all shifted to the side.
    List<Vec3> RouteTo(const Quarry& quarry, const Station& station) const {
        const Vec3 player = Flatten(Position());
        const Vec3 forward = Flatten(Car().GetTransform().Forward());
        const Vec3 aside = city::RightOf(quarry.Forward()) * station.side;
        List<Vec3> points;
        for (const Vec3& point : trail) {
            if (Dot(point + aside - player, forward) > 4.0f) points.Add(point + aside);
        }
        for (float along = 4.0f; along <= 40.0f; along += 4.0f) {
            const Vec3 point = quarry.Position() + quarry.Forward() * along + aside;
            if (Dot(point - player, forward) > 4.0f) points.Add(point);
        }
        return points;
    }

    /// km/h: the quarry's speed, and more or less to close on the station.
    static float WantedSpeed(const Quarry& quarry, const Station& station) {
        const float ahead = Dot(Flatten(Position()) - quarry.Position(), quarry.Forward());
        const float closing = Clamp(1.2f * (station.ahead - ahead), -kCatchUp, kCatchUp);
        return std::max(0.0f, quarry.Speed() + closing) * kKmhPerMetreASecond;
    }

    /// Follows the quarry until it has room ahead for a move of that length, with the player at its station.
    bool FollowUntilRoom(const Quarry& quarry, float room) {
        return Drive(quarry, false, [&](float) -> std::optional<Station> {
            const float ahead = Dot(Flatten(Position()) - quarry.Position(), quarry.Forward());
            const bool inPlace = std::abs(ahead - kFollowing) < 2.0f &&
                                 Angle(Car().GetTransform().Forward(), quarry.car->GetTransform().Forward()) < 3.0f;
            const bool keepsUp = std::abs(Car().speed / kKmhPerMetreASecond - quarry.Speed()) < 1.5f;
            if (inPlace && keepsUp && quarry.Speed() > 7.0f && RoomAhead(quarry) > room) return std::nullopt;
            return Station{kFollowing, 0.0f};
        });
    }

    /// A stunt's event and the title of its popup.
    struct Stunt {
        Event<float>* event;
        std::string_view popup;
    };

    /// How to earn some stunts off a quarry: the player's station at each moment of the move, until it is over.
    struct Move {
        List<Stunt> stunts;
        float room = 40.0f;       ///< Metres of straight road that it needs.
        float leastSpeed = 5.0f;  ///< Metres a second below which the quarry has stopped playing along.
        std::function<std::optional<Station>(const Quarry&, float)> plan;
    };

    /// Tries cars until one lets the move be made and each of its stunts is earned by it; then waits for their
    /// popups.
    void Earn(const Move& move) {
        const auto earnedAll = [&](const std::map<Event<float>*, int>& before) {
            return std::ranges::all_of(move.stunts,
                                       [&](const Stunt& each) { return Count(*each.event) > before.at(each.event); });
        };
        bool earned = false;
        for (int attempt = 0; attempt < 8 && !earned && !HasFatalFailure(); ++attempt) {
            const std::optional<Quarry> quarry = StartBehindOne();
            if (!quarry) {
                game->Run(1.0f);
                continue;
            }
            if (!FollowUntilRoom(*quarry, move.room)) continue;
            std::map<Event<float>*, int> before;
            popups.clear();
            for (const Stunt& each : move.stunts) {
                before[each.event] = Count(*each.event);
                popups[each.popup] = {.shown = game->ReadScreen().Shows(each.popup)};
            }
            const auto plan = [&](float elapsed) { return move.plan(*quarry, elapsed); };
            static_cast<void>(Drive(*quarry, true, plan, move.leastSpeed));
            earned = earnedAll(before);
        }
        ASSERT_TRUE(earned) << "no car let the " << move.stunts.First().popup << " be earned";
        // On the brakes, while the popups that are queued come up.
        const auto allUp = [&] { return std::ranges::all_of(popups, [](const auto& each) { return each.second.up; }); };
        for (float waited = 0.0f; !allUp() && waited < 6.0f; waited += game->FrameSeconds()) {
            if (Car().speed > 5.0f) {
                Hold({"S"});
            } else {
                Hold({"Space"});
            }
            Step();
        }
        Hold({});
        for (const auto& [title, popup] : popups) {
            EXPECT_TRUE(popup.up) << title << " never popped up";
            EXPECT_TRUE(popup.sounded) << title << " popped up without its sound";
        }
    }

    /// One frame, watching for the popups of the stunts being earned to come up.
    void Step() {
        sounds.push_back(sound::TimesStarted(bank::kStuntPopUp));
        if (sounds.size() > kSoundWindow) sounds.pop_front();
        game->Step();
        const Driver::Screen screen = game->ReadScreen();
        for (auto& [title, popup] : popups) {
            const bool shown = screen.Shows(title);
            if (shown && !popup.shown && !popup.up) {
                popup.up = true;
                popup.sounded = sound::TimesStarted(bank::kStuntPopUp) > sounds.front();
                std::string file(title);
                std::ranges::replace(file, ' ', '_');
                game->Shot(testing::TempDir() + "city_" + file + ".png");
            }
            popup.shown = shown;
        }
    }

    static constexpr size_t kSoundWindow = 10;  ///< Frames before a popup in which its sound may start.

    struct Popup {
        bool shown = false;  ///< In the last frame.
        bool up = false;     ///< It has come up since the move began.
        bool sounded = false;
    };

    std::map<Event<float>*, int> counts;
    List<Subscription> stunts;
    Ref<SceneObject> tried;
    List<Vec3> trail;  ///< Where the quarry has been, every half metre.
    std::map<std::string_view, Popup> popups;
    std::deque<int> sounds;  ///< Popup sounds started so far, at each of the last frames.
};

TEST_F(CityStunts, PassingCloseTouchingAndScrapingRealTrafficScoreWithTheirPopupsAndSounds) {
    const float playerHalfWidth = HalfWidthOf(*Car().Get<NearHitCarCollector>()->m_collider);

    // Out past it with a hand's breadth between the bodies, and back in well ahead.
    Earn({.stunts = {{&NearHitCarCollector::OnNearHitCar, "NEAR MISS"},
                     {&OvertakeCarCollector::OnPlayerTakeOver, "OVERTAKE"}},
          .room = 45.0f,
          .plan = [&](const Quarry& quarry, float elapsed) -> std::optional<Station> {
              const float ahead = kFollowing + elapsed * 4.0f;
              if (ahead > 14.0f) return std::nullopt;
              return Station{ahead, -(playerHalfWidth + quarry.HalfWidth() + 0.7f)};
          }});

    // Nose up to its bumper, slowly, and back off.
    Earn({.stunts = {{&KissCarCollector::OnKiss, "KISS"}},
          .room = 30.0f,
          .plan = [&](const Quarry&, float elapsed) -> std::optional<Station> {
              if (elapsed > 8.0f) return std::nullopt;
              return Station{std::min(kFollowing + elapsed * 1.5f, -2.0f), 0.0f};
          }});

    // Wide of it until level with its tail, then in against its flank, passing all the while. It brakes when it
    // feels the player alongside, so it is not dropped for slowing down.
    Earn({.stunts = {{&PaintExchangeCarCollector::OnPaintExchange, "PAINT SWAP"}},
          .leastSpeed = 2.0f,
          .plan = [&](const Quarry& quarry, float elapsed) -> std::optional<Station> {
              const float touching = playerHalfWidth + quarry.HalfWidth() - 0.05f;
              const float ahead = kFollowing + elapsed * 3.0f;
              if (ahead > 8.0f) return std::nullopt;
              return Station{ahead, ahead < -5.0f ? -(touching + 1.0f) : -touching};
          }});

    EXPECT_GT(ScoreSystem::Instance()->totalNearHitScore, 0.0f);
    EXPECT_GT(ScoreSystem::Instance()->totalOverTakeScore, 0.0f);
    EXPECT_GT(ScoreSystem::Instance()->totalKissScore, 0.0f);
    EXPECT_GT(ScoreSystem::Instance()->totalPaintScore, 0.0f);
}

}  // namespace
