/*
 * Checks encounter definitions at two levels: the arithmetic of rules, rewards and distance labels
 * on objects made in the test, and the encounters in the game's content. Rules read the player's
 * record, so those tests launch first and then write the levels they need into it. The content
 * test loads the definitions by type, collects ids and tiers, and walks the path made from each
 * course's corners against the street plan. The last test fills and clears a waypoint route from a
 * spline.
 */
#include "art/city/plan/city_layout.hpp"
#include "game/encounters/courses/course_routes.hpp"
#include "game/encounters/courses/distance_label.hpp"
#include "game/encounters/definitions/chase_encounter_data_type.hpp"
#include "game/encounters/definitions/encounter_kinds.hpp"
#include "game/encounters/definitions/encounter_rules.hpp"
#include "game/encounters/definitions/race_encounter_data_type.hpp"
#include "game/encounters/encounter_controllers_manager.hpp"
#include "game/encounters/points/encounter_interaction_point_base.hpp"
#include "game/player_data_test.hpp"
#include "kits/spline/spline.hpp"
#include "scenes/encounters/course_path.hpp"

namespace {

using EncounterDefinitions = PlayerDataTest;

TEST_F(EncounterDefinitions, RulesCompareThePlayersSideOnTheLeftAndAllMustHold) {
    Launch();
    struct Case {
        ReputationsRule how;
        int level;
        float playerLevel;
        bool holds;
    };
    // The player's level stands on the left: LessOrEquel with 3 holds for a player at 3 or below.
    // Equal values are tried for each comparison, since that is where the strict and the inclusive
    // ones part.
    const Case cases[] = {
        {ReputationsRule::AboveOrEquel, 5, 4.0f, false}, {ReputationsRule::AboveOrEquel, 5, 5.0f, true},
        {ReputationsRule::Above, 5, 5.0f, false},        {ReputationsRule::Above, 5, 6.0f, true},
        {ReputationsRule::LessOrEquel, 3, 3.0f, true},   {ReputationsRule::Less, 3, 3.0f, false}};
    for (const Case& c : cases) {
        ReputationRule rule;
        rule.reputationsRule = c.how;
        rule.reputationLevel = c.level;
        Record().reputationLevel = c.playerLevel;
        EXPECT_EQ(rule.Checker(), c.holds) << static_cast<int>(c.how) << " " << c.level << " at " << c.playerLevel;
    }
    EXPECT_FALSE(encounters::Compare(7, 1.0f, 1.0f)) << "a comparison outside the four never holds";

    auto& data = assets::Create<CheckPointEncounterDataType>();
    EXPECT_TRUE(data.CheckTheRules()) << "no rules: always offered";
    auto& tier = assets::Create<TierRule>();
    // The stored index counts from 0 and TierValue from 1: index 0 is tier 1, which is within the
    // limit of 1, while index 1 is tier 2 and fails.
    tier.TiersRuleState = TierRuleStatement::LessOrEquel;
    tier.TierValue = 1;
    auto& reputation = assets::Create<ReputationRule>();
    reputation.reputationLevel = 2;
    data.reputationRule = {Ref<RulesBase>(&tier), Ref<RulesBase>(&reputation)};
    Record().currentIndexPlayerTier = 0;
    Record().reputationLevel = 2.0f;
    EXPECT_TRUE(data.CheckTheRules());
    // Reputation still holds at this point, so the refusal comes from the tier alone.
    Record().currentIndexPlayerTier = 1;
    EXPECT_FALSE(data.CheckTheRules()) << "one failing rule of two";
}

TEST_F(EncounterDefinitions, DerivedRewardsAreTakenUp) {
    ChaseEncounterDataType chase;
    chase.policeStars = 1.5f;
    chase.SetCoinsAndRep();
    EXPECT_EQ(chase.time, 45.0f);
    // Both kinds fit the same rates. Sixty seconds give 1305 coins and 435 points, or 21.75 and
    // 7.25 a second. For 45 seconds that makes 978.75 and 326.25, which are taken up to 979 and
    // 327. Rounding to the nearest would give 326 points.
    EXPECT_EQ(chase.rewardCoins, 979.0f);
    EXPECT_EQ(chase.rewardRepPoints, 327.0f);
    CheckPointEncounterDataType run;
    run.time = 60.0f;
    run.SetCoinsAndRep();
    EXPECT_EQ(run.rewardCoins, 1305.0f);
    EXPECT_EQ(run.rewardRepPoints, 435.0f);

    bool raisedFirst = false;
    // The listener notes whether the flag was still unset when it was called, which fixes the
    // order: the event is raised first and the definition is marked finished after it.
    run.OnFinished.Subscribe(&run, [&](EncounterDataTypeBase& d) { raisedFirst = !d.isItFinished; });
    run.Finished();
    EXPECT_TRUE(raisedFirst);
    EXPECT_TRUE(run.isItFinished);
}

TEST_F(EncounterDefinitions, LabelsShowTheWholeMetresLessOne) {
    Launch();
    // The fraction is cut before one is taken off: 37.6 becomes 37 and then 36. Below two metres
    // the result stays at 0 instead of going negative, and long distances stop at 29999.
    const std::pair<float, std::string> cases[] = {
        {37.6f, "36"}, {0.5f, "0"}, {1.5f, "0"}, {120.0f, "119"}, {40000.0f, "29999"}};
    for (const auto& [metres, text] : cases) {
        EXPECT_EQ(encounters::PlaceDistanceLabel(metres, nullptr, nullptr), text) << metres;
    }
}

TEST_F(EncounterDefinitions, EveryEncounterInContentHasItsOwnIdAndACourseOnTheStreets) {
    Launch();
    List<std::string> ids;
    // Indexed by the tier itself, so the five slots stand for 0 to 4. Slot 0 is not part of the
    // check below.
    int tiers[5] = {};
    for (const Ref<EncounterDataTypeBase>& data : assets::LoadAll<EncounterDataTypeBase>()) {
        EXPECT_FALSE(ids.Contains(data->guid)) << data->Path();
        ids.Add(data->guid);
        ++tiers[data->tier];
    }
    EXPECT_GE(ids.Count(), 22) << "twenty-one and the police chase";
    for (int tier = 1; tier <= 4; ++tier) EXPECT_GE(tiers[tier], 4) << "tier " << tier;

    const CityLayout& layout = CityLayout::Current();
    // Tells whether a point lies on the road of at least one street, using its position on the
    // ground plan. FindIndex gives a negative number when no street matches.
    const auto onStreet = [&](const Vec3& point) {
        return layout.streets.FindIndex(
                   [&](const Street& street) { return layout.RoadOf(street).Contains(city::GroundPoint(point)); }) >= 0;
    };
    // Checks the sampled path, not the corners, so a curve that cuts across a block is noticed
    // too. The first point is not tested against the streets, and the last stretch is exempt from
    // the spacing check because the line rarely ends on a whole step.
    const auto checkCourse = [&](const EncounterCourse& course, const std::string& name) {
        const List<Vec3> path = encounters::CoursePath(course.corners);
        for (int i = 1; i < path.Count(); ++i) {
            EXPECT_TRUE(onStreet(path[i])) << name << " leaves the streets at " << i;
            // Evenly along the line; a chord of a corner is a little shorter.
            if (i + 1 < path.Count()) {
                EXPECT_NEAR(Distance(path[i - 1], path[i]), encounters::kCourseSpacing, 0.05f) << name << " at " << i;
            }
            // Compares a point with those at least four steps behind it, so at i = 4 only with j =
            // 0. Nearer neighbours are left out, as they belong to the same stretch of line.
            for (int j = 0; j + 3 < i; ++j) {
                EXPECT_GT(Distance(path[i], path[j]), 2.0f) << name << " touches itself at " << i;
            }
        }
    };
    for (const Ref<CheckPointEncounterDataType>& run : assets::LoadAll<CheckPointEncounterDataType>()) {
        checkCourse(run->course, run->Path());
    }
    for (const Ref<RaceEncounterDataType>& race : assets::LoadAll<RaceEncounterDataType>()) {
        checkCourse(race->course, race->Path());
        EXPECT_GE(race->raceDifficultlies.Count(), 1);
        EXPECT_LE(race->raceDifficultlies.Count(), 3);
    }
}

TEST_F(EncounterDefinitions, TheRouteToolsChainWaypointsAlongACourseAndRemoveThem) {
    auto& line = Spawn<Spline>([](Spline& spline) { spline.SetPoints({{0, 0, 0}, {0, 0, 10}, {10, 0, 10}}); });
    auto& routes = Spawn<MinimapRoutes>();
    encounters::FillRouteFromLine(routes, line);
    ASSERT_EQ(routes.currentExistingWaypointsItems.Count(), 3);
    // The links run one way along the line: 0 leads to 1 and 1 to 2, with no link back from 1 to
    // 0.
    EXPECT_EQ(routes.GetIdsOfWaypointsConnectedsToThis(0), List<int>{1});
    EXPECT_EQ(routes.GetIdsOfWaypointsConnectedsToThis(1), List<int>{2});
    encounters::FillRouteFromLine(routes, line);
    EXPECT_EQ(routes.currentExistingWaypointsItems.Count(), 3) << "a route that has waypoints is left alone";
    encounters::RemoveEveryWaypoint(routes);
    EXPECT_TRUE(routes.currentExistingWaypointsItems.IsEmpty());
}

}  // namespace
