/*
 * Checks how resource balances change and how tickets refill with time. A change goes through
 * PlayerDataManager, which answers the caller through a success or failure callback and tells
 * other listeners through the PlayerResourcesController events. The ticket tests move the clock,
 * either between launches to act as time away or during play, and then read the balance.
 */
#include "engine/time/wall_clock.hpp"
#include "game/core/resources/tickets_handler.hpp"
#include "game/player_data_test.hpp"

namespace {

using ResourcesTest = PlayerDataTest;

TEST_F(ResourcesTest, AChangeIsSavedThenAnsweredThenAnnounced) {
    Launch();
    std::vector<std::string> heard;
    const auto announce = [&](const std::string& id, int value) { heard.push_back(fmt::format("{} {}", id, value)); };
    const Subscription hearingResourcesAdded = PlayerResourcesController::OnResourcesAdded.Subscribe(announce);
    const Subscription hearingResourcesConsumed = PlayerResourcesController::OnResourcesConsumed.Subscribe(announce);
    const auto answer = [&](const ResourcesDataCallBackSuccess& result) {
        // Comparing the stored text inside the callback shows that the save comes before the
        // answer, so a caller can rely on the change being stored.
        EXPECT_EQ(StoredText(), SaveDataManager::GetSerilizedSaveData());
        heard.push_back(fmt::format("asked {}, has {}", result.Value, Balance("Coins")));
    };

    PlayerDataManager::AddResources(PlayerResourcesName::Coins, 5, answer);
    // The balance stops at 9,999,999, but the callback and the event carry the amount asked for,
    // 2147483647, not the amount that was really added.
    PlayerDataManager::AddResources("Coins", INT32_MAX, answer);
    PlayerDataManager::ConsumeResource("Coins", 9'999'999, answer);
    EXPECT_THAT(heard, testing::ElementsAre("asked 5, has 5", "Coins 5", "asked 2147483647, has 9999999",
                                            "Coins 2147483647", "asked 9999999, has 0", "Coins 9999999"));
}

TEST_F(ResourcesTest, AFailureGivesItsReasonAndChangesNothing) {
    using enum ResourcesFailCallBack;
    Launch();
    const auto add = &PlayerDataManager::AddResources;
    const auto consume = &PlayerDataManager::ConsumeResource;
    // Both functions share one signature, so a single table can hold either. Consuming 6 tickets
    // fails because a new player has 5, and a negative amount is refused, as taking away -1 would
    // add a gem.
    const std::tuple<std::remove_const_t<decltype(add)>, const char*, int, ResourcesFailCallBack> cases[] = {
        {add, "Coins", 0, NotEnoughAmount}, {add, "Other", 1, IDNotFound},
        {add, "", 0, IDNotFound},           {consume, "Tickets", 6, NotEnoughAmount},
        {consume, "Other", 1, IDNotFound},  {consume, "Gems", -1, NotEnoughAmount}};
    const std::string before = SaveDataManager::GetSerilizedSaveData();
    for (const auto& [change, id, value, reason] : cases) {
        std::optional<ResourcesFailCallBack> given;
        change(
            id, value, [](const auto&) { ADD_FAILURE(); }, [&](const auto& fail) { given = fail.failCallBack; });
        EXPECT_TRUE(given == reason) << id << ' ' << value;
    }
    EXPECT_EQ(SaveDataManager::GetSerilizedSaveData(), before);
    EXPECT_EQ(StoredText(), "");
}

TEST_F(ResourcesTest, MissingBalancesAreAppendedAndUnknownOnesKept) {
    LaunchWith(R"({"resourcesData": [{"ID": "A", "_Value": 1}, {"ID": "B"}, {"ID": "C"}, {"ID": "D"}, {"ID": "E"},
                                     {"ID": "Gems", "_Value": 77}]})");
    // Six entries come in and three missing ones are appended, giving nine. Gems is already
    // present and keeps its 77, while Tickets is new and gets its starting 5. An id without an
    // entry reads as -1.
    EXPECT_EQ(Record().resourcesData.Count(), 9);
    EXPECT_EQ(Balance("A"), 1);
    EXPECT_EQ(Balance("Gems"), 77);
    EXPECT_EQ(Balance("Tickets"), 5);
    EXPECT_EQ(Balance("Z"), -1);
}

TEST_F(ResourcesTest, TicketsRefillForTheTimeAwayAndOnlyOnce) {
    // The first is due after ten minutes; time beyond that counts in periods, with halves rounded to even.
    const std::pair<int, int> ticketsAfterMinutes[] = {{-500, 0}, {9, 0},  {10, 1},     {14, 1},
                                                       {16, 2},   {34, 3}, {1 << 24, 5}};
    // With 14 minutes away, the 4 past the first ticket are under half a period and add nothing;
    // with 16, the 6 round up to one more. A clock set back gives none, and a very long absence
    // stops at the cap of 5.
    for (const auto& [minutes, tickets] : ticketsAfterMinutes) {
        settings.clock = kStartClock;
        LaunchWith("{}");
        TicketsHandler::Instance()->ConsumeTicket(5);
        // The extra second puts the launch just past the minute instead of exactly on it.
        settings.clock = kStartClock + minutes * 60 + 1;
        Launch();
        EXPECT_EQ(Balance("Tickets"), tickets) << minutes;
        // A second launch at the same time must not pay for the same absence again.
        Launch();
        EXPECT_EQ(Balance("Tickets"), tickets) << minutes;
    }
}

TEST_F(ResourcesTest, TicketsCountDownInPlayAndRewardsMayPassTheCap) {
    Launch();
    TicketsHandler& handler = *TicketsHandler::Instance();
    int grants = 0;
    const Subscription hearingGettingTicket = TicketsHandler::OnGettingTicket.Subscribe([&] { ++grants; });
    handler.ConsumeTicket(3);
    Run(1.0f);
    // One second of the 600 has passed, leaving 599.
    EXPECT_NEAR(handler.timerSpan, 599.0, 0.1);

    WallClock::Set(kStartClock + 601);
    Step();
    EXPECT_EQ(Balance("Tickets"), 3);

    // The reward lifts 3 tickets to 7, above the cap of 5. The long wait that follows neither adds
    // a ticket nor trims the surplus, and the reward itself does not count as a grant.
    PlayerDataManager::AddResources("Tickets", 4);
    WallClock::Set(kStartClock + 5000);
    Step();
    EXPECT_EQ(Balance("Tickets"), 7);
    EXPECT_EQ(grants, 1);
}

}  // namespace
