/*
 * Lets one rival at a time drive every race course found, from each start place and at three
 * difficulties, and checks that it finishes, keeps to the road and gets quicker as the difficulty
 * rises. A log component on the racer gathers what its body and wheels touch. Each run copies that
 * log, its time and its end position into a record, which the test prints and judges. The player's
 * car stands at its street position while the race is set up and is then moved to the proving
 * ground.
 */
#include "engine/physics/collision.hpp"
#include "game/encounters/controllers/race_encounter_controller.hpp"
#include "game/encounters/definitions/race_encounter_data_type.hpp"
#include "game/encounters/points/interaction_points.hpp"
#include "game/traffic/ai_manager.hpp"
#include "game/traffic/drivers/car_bot_racing_controller.hpp"
#include "game/traffic/pools/ai_racing_controller.hpp"
#include "game/ui/hud/widgets/race_count_down.hpp"
#include "kits/car/car_controller.hpp"
#include "kits/car/chassis.hpp"
#include "kits/spline/spline.hpp"
#include "play_support/driving_test.hpp"

#include <map>

namespace {

/// Everything solid that a racer touches other than the road and the cars: kerbs, posts, lamps, walls.
class ContactLog final : public Component {
public:
    std::map<std::string, Vec3> touched;  ///< The first place of each thing touched, by name.

    void OnCollisionEnter(const Collision& collision) override { Note(collision); }
    void OnCollisionStay(const Collision& collision) override { Note(collision); }

    // Wheels find the ground through their own hits and not through the collision callbacks, so a
    // kerb under a tyre has to be looked for here, on each check of the run.
    void LookUnder(const CarController& car) {
        for (const Ref<CarWheel>& wheel : car.allWheelColliders) {
            const auto& hit = wheel->wheelCollider.groundHit;
            if (hit && hit->collider && hit->collider->Owner().name == "Kerb") touched.try_emplace("Kerb", hit->point);
        }
    }

private:
    void Note(const Collision& collision) {
        const SceneObject& other = *collision.object;
        if (other.Get<CarController>() || other.name == "Roads and kerbs") return;
        // The stay callback repeats while contact lasts; try_emplace keeps the first point where
        // an assignment would move it along.
        touched.try_emplace(other.name, collision.point);
    }
};

struct RaceRun {
    std::string course;
    int place = 0;
    RaceDifficultly difficulty = RaceDifficultly::easy;
    bool finished = false;
    float seconds = 0.0f;
    std::map<std::string, Vec3> touched;
    Vec3 end;
};

class RacersTest : public DrivingTest {
protected:
    /// One rival alone on a course from one of its start places, from the end of the count-down to the finish line.
    RaceRun Race(RaceEncounterDataType& race, const RaceEncounterInteractionPoint& point, int place,
                 RaceDifficultly difficulty) {
        const Spline& course = *race.Course();
        // Where the race's own finish line is laid.
        const float finish = 0.99f * course.Length() - 30.0f;
        AIRacingController& pool = *AIManager::Instance()->aIRacingController;
        game_view::Place(player + kUp * Chassis::kRootHeight, 90.0f);
        AIManager::Instance()->StartRace(race, point, {});
        pool.CreatePathCars(*point.raceCarsTransforms[place], race.Course(), static_cast<int>(difficulty));
        RaceEncounterController::OnRaceEncounterStopMoving.Raise();
        // Makes sure that the first active car, used next, is the rival just created and not one
        // left from an earlier run.
        EXPECT_EQ(pool.activeCars.Count(), 1);
        SceneObject& racer = pool.activeCars.First()->GetSceneObject();
        // A racer that already carries a log keeps it, so a car used again doesn't end up with
        // two.
        ContactLog& log = racer.Get<ContactLog>() ? *racer.Get<ContactLog>() : racer.Add<ContactLog>();
        GoToProvingGround();
        // Cleared after the cars are placed and before the start, so that only contacts from the
        // run itself count.
        log.touched.clear();
        RaceCountDown::Go();

        RaceRun run{race.nameOfEncounterText, place, difficulty};
        const CarController& car = *racer.Get<CarController>();
        // The condition does the bookkeeping as well: each check closes an advert if needed, adds
        // the frame's time and looks under the wheels. The run gives up after 120 seconds and is
        // then recorded as unfinished.
        run.finished = game->RunUntil(
            [&] {
                // The city shows an advert now and then, which stops the clock until it is closed.
                if (Time::Scale() == 0.0f && game->ReadScreen().HasButton("CloseAd")) game->Tap("CloseAd");
                run.seconds += game->FrameSeconds();
                log.LookUnder(car);
                // The projection gives a fraction of the course. On a length of 1000 the finish
                // lies at 990 - 30 = 960, reached at a fraction of 0.96.
                return course.Project(racer.GetTransform().Position()).percent * course.Length() >= finish;
            },
            120.0f);
        run.touched = log.touched;
        run.end = racer.GetTransform().Position();
        return run;
    }

    void SetUp() override {
        DrivingTest::SetUp();
        StartDriving();
        // As a race encounter does: the traffic leaves while it runs.
        EncounterControllerBase::OnDisableTrafficBotsArounds.Raise();
        // Read once driving has started, as the place to which Race returns the car before setting
        // up each run.
        player = Position();
    }

    Vec3 player;
};

std::string Describe(const RaceRun& run) {
    std::string text =
        fmt::format("{}, place {}, difficulty {}: ", run.course, run.place + 1, static_cast<int>(run.difficulty));
    text += run.finished ? fmt::format("{:.1f} s", run.seconds)
                         : fmt::format("not finished, at ({:.0f}, {:.0f})", run.end.x, run.end.z);
    for (const auto& [name, at] : run.touched)
        text += fmt::format(", touched a {} at ({:.0f}, {:.0f})", name, at.x, at.z);
    return text;
}

TEST_F(RacersTest, RivalsOfEveryDifficultyKeepToTheRoadOnEveryCourseAndFinishInTheirOrder) {
    const List<Ref<RaceEncounterInteractionPoint>> points = FindAll<RaceEncounterInteractionPoint>(Inactive::Include);
    // With no points the loops below would pass without a single race.
    ASSERT_FALSE(points.IsEmpty());
    for (const Ref<RaceEncounterInteractionPoint>& point : points) {
        RaceEncounterDataType& race = *point->raceEnounterData;
        for (int place = 0; place < point->raceCarsTransforms.Count(); ++place) {
            // Empty at each new start place, so the easy run has nothing to beat; normal is then
            // compared with easy, and hard with normal.
            std::optional<float> slower;
            for (const RaceDifficultly difficulty :
                 {RaceDifficultly::easy, RaceDifficultly::normal, RaceDifficultly::hard}) {
                const RaceRun run = Race(race, *point, place, difficulty);
                fmt::print("{}\n", Describe(run));
                EXPECT_TRUE(run.finished && run.touched.empty()) << Describe(run);
                if (slower && run.finished) {
                    EXPECT_LT(run.seconds, *slower) << Describe(run);
                }
                // An unfinished run passes on its time too, about the full limit of 120 seconds,
                // so the next one is compared with that.
                slower = run.seconds;
            }
        }
    }
}

}  // namespace
