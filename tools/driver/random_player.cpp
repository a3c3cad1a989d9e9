#include "driver/random_player.hpp"

#include "art/city/plan/city_layout.hpp"
#include "art/highway/coast_road.hpp"
#include "driver/game_view.hpp"
#include "driver/level_pages.hpp"
#include "driver/stored_save.hpp"
#include "engine/assets/data_asset.hpp"
#include "engine/core/log.hpp"
#include "engine/render/screen.hpp"
#include "engine/time/time.hpp"
#include "engine/time/wall_clock.hpp"
#include "game/core/save/save_data.hpp"
#include "game/encounters/definitions/encounter_data_type_base.hpp"
#include "game/encounters/points/encounters_points_manager.hpp"
#include "game/modes/levels/level_data.hpp"
#include "game/modes/spawning/car_spawner.hpp"
#include "kits/car/car_controller.hpp"
#include "kits/online/calls.hpp"

#include <fmt/ranges.h>

#include <fstream>

namespace {

/// The error lines that a failing call brings, with the calls that may bring each.
const std::vector<std::pair<std::string_view, std::vector<std::string_view>>> kFailureLines = {
    {"Could not resolve all Firebase dependencies", {"database"}},
    {"The sign-in failed", {"platform-sign-in", "sign-in"}},
    {"The save was not uploaded", {"cloud-upload", "platform-sign-in", "sign-in"}},
};

/// Whatever a player might lean on: the pedals and arrows, every shortcut that a button shows, and some that none do.
const std::vector<std::string> kKeys = {
    "W", "A", "S", "D", "Up", "Down", "Left", "Right", "Space", "Left Shift", "Escape", "Return", "Keypad Enter",
    "M", "E", "F", "R", "B",  "T",    "P",    "L",     "K",     "C",          "H",      "Tab",    "Backspace",
    "1"};
const std::vector<std::string> kPedals = {"W", "A", "S", "D", "Up", "Down", "Left", "Right", "Space", "Left Shift"};

/// Phones held either way, a small window and a wide one.
const std::vector<Vec2> kSizes = {{1280, 720}, {1920, 1080}, {2400, 1080}, {720, 1280},
                                  {800, 600},  {640, 360},   {1024, 768}};

/// A step that pages through the level select to one of the levels that are open, and starts it.
const std::string kAnOpenLevel = "an open level";

/// A step that drives into one of the city's encounter points, the least visited most likely.
const std::string kAnEncounter = "an encounter";

/// The chance of each start after the first being that of a player further along.
constexpr float kReturning = 0.7f;

/// Where a round may head for from the main menu, button by button; "A|B" taps whichever of them shows. A valet's
/// Play starts the next open level.
const std::vector<std::vector<std::string>> kDestinations = {
    {"FreeRoam", "DayCity"},
    {"FreeRoam", "NightCity"},
    {"FreeRoam", "DayCity", kAnEncounter},
    {"FreeRoam", "NightCity", kAnEncounter},
    {"FreeRoam", "DayCity", kAnEncounter},  // Again, for there are many.
    {"FreeRoam", "DayCity", "Map"},
    {"FreeRoam", "NightCity", "Map"},
    {"Highway"},
    {"Valet", "Play"},
    {"Valet", kAnOpenLevel},
    {"Valet", kAnOpenLevel},  // Twice, for there are many.
    {"Valet", kAnOpenLevel},
    {"Garage"},
    {"Garage", "Tune"},
    {"Daily"},
    {"Weekly"},
    {"Settings"},
};

/// The tiers of the city's encounters that a returning player may be on; the game plays a higher one at its last.
constexpr int kTiers = 4;

/// The alternatives of one step of a destination.
std::vector<std::string> Alternatives(const std::string& step) {
    std::vector<std::string> names;
    for (size_t from = 0; from <= step.size();) {
        const size_t bar = std::min(step.find('|', from), step.size());
        names.push_back(step.substr(from, bar - from));
        from = bar + 1;
    }
    return names;
}

/// The buttons that lead back, the most direct first. Escape is pressed when none shows.
/// Any other that starts with "Close" comes before the last.
const std::vector<std::string> kWaysBack = {"CloseAd",  "Accept", "Collect", "Continue", "Start",
                                            "MainMenu", "GiveUp", "Home",    "Back",     "Pause"};

/// How far anything may stray beyond the walls, or sink below the road, before it counts as lost.
constexpr float kStray = 5.0f;
constexpr float kLowest = -2.0f;
/// Seconds of game time: a car that falls as the game pauses stands in the air until it goes on.
constexpr float kLongestAway = 5.0f;

bool IsWayBack(std::string_view name) {
    return name.starts_with("Close") || std::ranges::find(kWaysBack, name) != kWaysBack.end();
}

/// The button that leads back most directly, if any does.
const Driver::Control* WayBack(const Driver::Screen& screen) {
    const auto rank = [](const Driver::Control& button) {
        const auto listed = std::ranges::find(kWaysBack, button.name);
        if (listed == kWaysBack.end()) return button.name.starts_with("Close") ? std::ssize(kWaysBack) - 1 : 1000;
        return listed - kWaysBack.begin();
    };
    const Driver::Control* best = nullptr;
    for (const Driver::Control& button : screen.buttons) {
        if (rank(button) < 1000 && (best == nullptr || rank(button) < rank(*best))) best = &button;
    }
    return best;
}

}  // namespace

RandomPlayer::RandomPlayer(DriverSettings driverSettings, RandomPlaySettings playSettings)
    : base(std::move(driverSettings)), settings(std::move(playSettings)), random(settings.seed) {
    base.engine.seed = settings.seed;
    clock = base.engine.clock.value_or(WallClock::UnixSeconds());
    headedFor.assign(kDestinations.size(), 0);
    levelsPlayed.assign(SaveData::kLevelCount, 0);
}

RandomPlayer::~RandomPlayer() {
    if (game) game->GetEngine().Quit();
}

RandomPlayReport RandomPlayer::Play() {
    report = {};
    Log::SetSink([this](Log::Level level, std::string_view line) {
        if (settings.log) settings.log(level, line);
        if (level == Log::Level::Error && !IsExpected(line)) unexpectedLines.emplace_back(line);
    });
    while (report.playedSeconds < settings.seconds && std::ssize(report.faults) < settings.mostFaults) {
        try {
            if (!game || broken || report.playedSeconds >= sessionEnd) Launch();
            PlayRound();
        } catch (const std::exception& failure) {
            Fault(fmt::format("{} escaped the game", failure.what()));
            broken = true;
        }
    }
    EndSession();
    Log::SetSink(settings.log);
    return report;
}

bool RandomPlayer::IsExpected(std::string_view line) const {
    return std::ranges::any_of(kFailureLines, [&](const auto& entry) {
        return line.find(entry.first) != std::string_view::npos &&
               std::ranges::any_of(entry.second, [&](std::string_view call) { return failing.contains(call); });
    });
}

void RandomPlayer::Launch() {
    if (game) EndSession();
    failing.clear();
    if (Chance(0.7f)) {
        for (const std::string_view call : online::FailableCalls()) {
            if (Chance(0.3f)) failing.emplace(call);
        }
    }
    std::vector<std::string> quoted;
    for (const std::string& call : failing) quoted.push_back(fmt::format("\"{}\"", call));
    std::ofstream(base.engine.dataFolder + "/online.json") << fmt::format(
        R"({{"failing": [{}], "preloadBytes": {}}})", fmt::join(quoted, ", "), Chance(0.2f) ? 1 << 20 : 0);
    // The first start is a new player's; later ones are now and then those of a player further along.
    if (report.launches > 0 && Chance(kReturning)) StoreReturningPlayer();
    const Vec2 size = kSizes[Below(std::ssize(kSizes))];
    base.width = static_cast<int>(size.x);
    base.height = static_cast<int>(size.y);
    base.engine.clock = clock;
    Trace(fmt::format("launch {}x{}, failing {}", base.width, base.height, fmt::join(failing, " ")));

    game.emplace(base);
    broken = false;
    lostSeen = false;
    strays.clear();
    ++report.launches;
    sessionEnd = report.playedSeconds + Uniform(0.3f, 1.0f) * settings.longestSession;
    lastAction = "the start";
    Run(1.0f);
}

void RandomPlayer::StoreReturningPlayer() {
    // Far enough along for the level least played so far to be open, and often further.
    const int least = LeastOften(levelsPlayed);
    const int won = least + Below(SaveData::kLevelCount + 1 - least);
    std::vector<std::string> levels;
    levels.reserve(static_cast<std::size_t>(won));
    for (int level = 0; level < won; ++level) {
        levels.push_back(fmt::format(
            R"({{"isThisLevelCompleted":true,"isThisLevelOpen":true,"highestStarsInLevel":{},"highestScoreLevel":{}}})",
            1 + Below(3), 50 + Below(150)));
    }
    const int tier = Below(kTiers);
    const int reputation = 1 + Below(30);
    // Stamped now, so that it is newer than the copy that an earlier start uploaded.
    const std::string save = fmt::format(
        R"({{"timestamp":"{}","hasPlayedHisFirstLevel":true,"firstTimeEnterFreeRoam":false,)"
        R"("resourcesData":[{{"ID":"Coins","_Value":{}}},{{"ID":"Gems","_Value":{}}},{{"ID":"Tickets","_Value":{}}},)"
        R"({{"ID":"StreetCredits","_Value":{}}}],"levels":[{}],"lastLevelOpened":{},"currentIndexPlayerTier":{},)"
        R"("reputationLevel":{},"oldReputationLevel":{}}})",
        clock, Below(60000), Below(400), Below(12), Below(5000), fmt::join(levels, ","),
        std::min(won, SaveData::kLevelCount - 1), tier, reputation, reputation);
    Trace(fmt::format("as a returning player: {} levels won, tier {}, reputation {}", won, tier + 1, reputation));
    StoreSave(base.engine.dataFolder, save);
}

void RandomPlayer::EndSession() {
    if (!game) return;
    report.worldSeconds += Time::PreciseNow();
    clock = WallClock::UnixSeconds() + 1;
    // Now and then the game is killed rather than closed, as a phone does to an app in the background.
    if (Chance(0.8f)) {
        Trace("quit");
        game->GetEngine().Quit();
    } else {
        Trace("kill");
    }
    game.reset();
}

void RandomPlayer::PlayRound() {
    // From a screen with no way out only a new start gets further.
    if (!BackToTheMenu()) {
        broken = true;
        return;
    }
    if (Chance(0.9f)) {
        const std::vector<std::string>& path = ChooseDestination();
        if (HeadFor(path)) {
            // Half of the drives in the city end up at a point too, though the map's camera shows none.
            if (path.size() == 2 && path.front() == "FreeRoam" && Chance(0.5f)) VisitEncounter();
            if (path.front() == "Valet" && Chance(0.75f)) ParkInTheBays();
        }
    }
    const double end =
        std::min({report.playedSeconds + Uniform(15.0f, 120.0f), sessionEnd, static_cast<double>(settings.seconds)});
    while (report.playedSeconds < end && !broken) {
        Act();
        if (std::ssize(report.faults) >= settings.mostFaults) return;
    }
}

const std::vector<std::string>& RandomPlayer::ChooseDestination() {
    const int chosen = LeastOften(headedFor);
    ++headedFor[chosen];
    return kDestinations[chosen];
}

int RandomPlayer::LeastOften(const std::vector<int>& times) {
    // Each is drawn the less often the more often it has been: a short play spreads over all of them, and a long one
    // keeps coming back to each.
    std::vector<float> weights;
    weights.reserve(times.size());
    for (const int time : times) weights.push_back(1.0f / static_cast<float>((1 + time) * (1 + time)));
    return static_cast<int>(std::discrete_distribution<size_t>(weights.begin(), weights.end())(random));
}

bool RandomPlayer::HeadFor(const std::vector<std::string>& path) {
    Trace(fmt::format("head for {}", fmt::join(path, " ")));
    for (const std::string& steps : path) {
        if (steps == kAnOpenLevel || steps == kAnEncounter) {
            if (!(steps == kAnOpenLevel ? PageToAnOpenLevel() : VisitEncounter())) return false;
            continue;
        }
        std::vector<std::string> shown;
        for (const double end = report.playedSeconds + 15.0f; shown.empty() && report.playedSeconds < end;) {
            const Driver::Screen screen = game->ReadScreen();
            for (std::string& name : Alternatives(steps)) {
                if (screen.HasButton(name)) shown.push_back(std::move(name));
            }
            if (!shown.empty()) break;
            // An ad may come between a tap and the screen that it leads to.
            screen.HasButton("CloseAd") ? game->Tap("CloseAd") : Run(0.25f);
        }
        if (shown.empty()) return false;
        const std::string& step = shown[Below(std::ssize(shown))];
        lastAction = fmt::format("tap {}", step);
        Trace(lastAction);
        try {
            game->Tap(step);
        } catch (const DriverError&) {
            return false;  // Covered by what came up meanwhile.
        }
        report.tapped.insert(step);
        Check();
        Run(1.0f);
    }
    report.places.insert(fmt::format("{} from the menu", fmt::join(path, " ")));
    return true;
}

bool RandomPlayer::PageToAnOpenLevel() {
    // The levels that the select opens, as it judges them: the first, and each after one that was won. Valet or
    // parking first, the one less played the likelier, then one of its levels, the least played the likelier.
    const auto& records = SaveDataManager::SaveData().levels;
    const auto& levels = assets::LoadFirst<LevelsContainerScriptableObject>()->levelsTemplates;
    std::map<GameModeEnum, std::pair<std::vector<int>, int>> kinds;  // The open levels of each, and its plays.
    for (int level = 0; level < std::min<int>(records.Count(), std::ssize(levelsPlayed)); ++level) {
        auto& [open, plays] = kinds[levels[level]->gameMode];
        plays += levelsPlayed[level];
        if (level == 0 || records[level - 1]->isThisLevelCompleted) open.push_back(level);
    }
    std::erase_if(kinds, [](const auto& kind) { return kind.second.first.empty(); });
    if (kinds.empty()) return false;
    std::vector<int> kindPlays;
    kindPlays.reserve(kinds.size());
    for (const auto& [mode, kind] : kinds) kindPlays.push_back(kind.second);
    const std::vector<int>& open = std::next(kinds.begin(), LeastOften(kindPlays))->second.first;
    std::vector<int> played;
    played.reserve(open.size());
    for (const int level : open) played.push_back(levelsPlayed[level]);
    const int level = open[LeastOften(played)] + 1;
    lastAction = fmt::format("page to level {}", level);
    Trace(lastAction);
    const std::optional<Vec2> tile = PageToLevel(*game, level);
    if (!tile) return false;
    lastAction = fmt::format("tap level {}", level);
    Trace(lastAction);
    game->Tap(*tile);
    Run(1.0f);
    return true;
}

bool RandomPlayer::VisitEncounter() {
    // Random driving seldom finds one in a city this size: the car is put in one, as if it had driven there. Of the
    // points whose rules let them show, the least visited is the most likely, so that a short play meets them all.
    Ref<EncounterInteractionPointBase> aim;
    for (const double end = report.playedSeconds + 15.0f; !aim && report.playedSeconds < end;) {
        Run(0.25f);
        const std::optional<game_view::Player> player = game_view::FindPlayer();
        const Ref<EncountersPointsManager> manager = EncountersPointsManager::Instance();
        if (!player || !player->inCar || !manager) continue;
        List<Ref<EncounterInteractionPointBase>> open;
        std::vector<int> visits;
        for (const Ref<EncounterInteractionPointBase>& point : manager->encounterInteractionPointBases) {
            if (!point->encounterBaseType || !point->encounterBaseType->CheckTheRules()) continue;
            open.Add(point);
            visits.push_back(pointsVisited[point->Owner().name]);
        }
        if (!open.IsEmpty()) aim = open[LeastOften(visits)];
    }
    if (!aim) return false;
    // A way short of it, facing it, so that it comes into view as it would on the road.
    const Transform& at = aim->GetTransform();
    const std::string name = aim->Owner().name;
    lastAction = fmt::format("drive towards {} at ({}, {})", name, at.Position().x, at.Position().z);
    Trace(lastAction);
    game_view::Place(at.Position() - at.Forward() * 15.0f, at.Yaw());
    Run(1.5f);
    List<Driver::Sighting> points = game->Find("EncounterInteractionPointBase");
    if (points.IsEmpty()) return false;
    const auto shown = std::ranges::find(points, name, &Driver::Sighting::name);
    const Driver::Sighting& point = shown != points.end() ? *shown : points[Below(points.Count())];
    lastAction = fmt::format("drive into {}", point.name);
    Trace(lastAction);
    game_view::Place(point.position, point.yaw);
    ++pointsVisited[point.name];
    report.encounters.insert(point.name);
    Run(1.0f);
    report.places.insert("an encounter's point");
    // Most players who stop there take it on, with a ticket or, without one, for an ad.
    const Driver::Screen offer = game->ReadScreen();
    const std::string take = offer.HasButton("Accept") ? "Accept" : offer.HasButton("WatchAd") ? "WatchAd" : "";
    if (take.empty() || !Chance(0.7f)) return true;
    lastAction = "tap " + take;
    Trace(lastAction);
    game->Tap(take);
    report.tapped.insert(take);
    report.tiers.insert(fmt::format("tier {}: {}", game_view::Tier().value_or(0) + 1, point.name));
    Check();
    return true;
}

void RandomPlayer::ParkInTheBays() {
    // A level of several cars has a bay for each, in turn.
    constexpr int kMostCars = 6;
    for (int car = 0; car < kMostCars && !broken && report.playedSeconds < sessionEnd; ++car) {
        // Into the car: a valet walks up to the guest's, a parking level starts in it.
        bool inCar = false;
        for (const double end = report.playedSeconds + 20.0f; !inCar && report.playedSeconds < end;) {
            const std::optional<game_view::Player> player = game_view::FindPlayer();
            inCar = player && player->inCar;
            if (inCar) break;
            const Driver::Screen screen = game->ReadScreen();
            if (screen.HasButton("CloseAd") || screen.HasButton("Close")) {
                game->Tap(screen.HasButton("CloseAd") ? "CloseAd" : "Close");
            } else if (screen.HasButton("Enter")) {
                lastAction = "tap Enter";
                game->Tap("Enter");
            } else if (const auto spawner = CarSpawner::Instance(); player && spawner && spawner->InstantiatedCar) {
                // Within reach of either door, facing it.
                const Transform& guest = spawner->InstantiatedCar->GetTransform();
                const float side = Chance(0.5f) ? 1.0f : -1.0f;
                lastAction = "walk up to the guest's car";
                Trace(lastAction);
                game_view::Place(guest.Position() + guest.Right() * side * 1.15f, guest.Yaw() - side * 90.0f);
            }
            Run(0.5f);
        }
        const List<Driver::Sighting> bays = game->Find("ParkSpot");
        if (!inCar || bays.IsEmpty()) return;
        const Driver::Sighting& bay = bays[Below(bays.Count())];
        lastAction = fmt::format("drive into {}", bay.name);
        Trace(lastAction);
        game_view::Place(bay.position, bay.yaw);
        report.places.insert("a level's bay");
        // A parking level's car stands there for a while; a valet gets out.
        Run(4.0f);
        if (game->ReadScreen().HasButton("Exit")) {
            lastAction = "tap Exit";
            Trace(lastAction);
            game->Tap("Exit");
        }
        Run(2.0f);
        Check();
        // A valet with more cars to park walks back in through the staff door, which brings the next.
        if (game_view::State() != "GameOver" && game->ReadScreen().Shows("Go To Back Of The Hotel")) {
            lastAction = "walk back to the staff door";
            Trace(lastAction);
            const CityPlace& door = CityLayout::Current().hotel.backDoor;
            game_view::Place(door.position, door.yaw);
            Run(2.0f);
        }
        if (game_view::State() != "GameOver") continue;
        report.places.insert("a level's result");
        // Most who win go straight on to the next level, and park there too; some tap through the count first.
        for (const double end = report.playedSeconds + 12.0f;
             !game->ReadScreen().HasButton("NextLevel") && report.playedSeconds < end;) {
            if (game->ReadScreen().HasButton("FinishCount") && Chance(0.3f)) game->Tap("FinishCount");
            Run(0.25f);
        }
        if (!game->ReadScreen().HasButton("NextLevel") || !Chance(0.8f)) return;
        lastAction = "tap NextLevel";
        Trace(lastAction);
        game->Tap("NextLevel");
        report.tapped.insert("NextLevel");
        Run(3.0f);
        car = -1;  // The new level's first car comes next.
    }
}

void RandomPlayer::Act() {
    ++report.actions;
    try {
        const bool driving = game_view::FindPlayer().has_value();
        const std::vector<std::pair<float, void (RandomPlayer::*)()>> actions = {
            {30.0f, &RandomPlayer::TapSomeButton},
            {8.0f, &RandomPlayer::TapSomewhere},
            {3.0f, &RandomPlayer::TapTwoAtOnce},
            {4.0f, &RandomPlayer::Drag},
            {driving ? 30.0f : 3.0f, &RandomPlayer::HoldPedals},
            {8.0f, &RandomPlayer::PressSomeKey},
            {1.0f, &RandomPlayer::TypeSomething},
            {2.0f, &RandomPlayer::LoseFocus},
            {1.5f, &RandomPlayer::Resize},
            {0.5f, &RandomPlayer::JumpClock},
        };
        float total = 0.0f;
        for (const auto& [weight, action] : actions) total += weight;
        float pick = Uniform(0.0f, total);
        for (const auto& [weight, action] : actions) {
            if ((pick -= weight) > 0.0f) continue;
            (this->*action)();
            break;
        }
        Run(Uniform(0.05f, 1.5f));
    } catch (const DriverError&) {
        // A button that went away between reading the screen and tapping it: a player's finger would miss too.
    } catch (const std::exception& failure) {
        Fault(fmt::format("{} escaped the game", failure.what()));
        broken = true;
    }
}

bool RandomPlayer::BackToTheMenu() {
    for (const std::string& key : kPedals) game->SetKey(key, false);
    Trace("back to the menu");
    for (const double end = report.playedSeconds + settings.wayBackLimit; report.playedSeconds < end;) {
        if (AtTheMenu()) {
            ++report.waysBack;
            return true;
        }
        const Driver::Screen screen = game->ReadScreen();
        try {
            if (const Driver::Control* way = WayBack(screen)) {
                lastAction = fmt::format("tap {}", way->name);
                game->Tap(way->name);
            } else {
                lastAction = "press Escape";
                game->Press("Escape");
            }
        } catch (const DriverError&) {
        }
        Check();
        Run(0.5f);
    }
    if (AtTheMenu()) return true;
    Fault(fmt::format("no way back to the main menu in {} s", settings.wayBackLimit));
    return false;
}

void RandomPlayer::TapSomeButton() {
    const Driver::Screen screen = game->ReadScreen();
    if (screen.buttons.IsEmpty()) return TapSomewhere();
    // Backing out comes at the end of every round anyway: here it is rarer, so that play goes deeper.
    List<const Driver::Control*> choices;
    for (const Driver::Control& button : screen.buttons) {
        if (!IsWayBack(button.name) || Chance(0.25f)) choices.Add(&button);
    }
    if (choices.IsEmpty()) return;
    const Driver::Control& button = *choices[Below(choices.Count())];
    lastAction = fmt::format("tap {}", button.name);
    Trace(lastAction);
    report.tapped.insert(button.name);
    game->Tap(button.name);
    Check();
}

void RandomPlayer::TapTwoAtOnce() {
    const Driver::Screen screen = game->ReadScreen();
    if (screen.buttons.IsEmpty()) return;
    // The same button twice, as an impatient double tap, or two of them, as two thumbs: both in the same frames.
    const Driver::Control& first = screen.buttons[Below(screen.buttons.Count())];
    const Driver::Control& second = Chance(0.5f) ? first : screen.buttons[Below(screen.buttons.Count())];
    lastAction = fmt::format("tap {} and {} at once", first.name, second.name);
    Trace(lastAction);
    report.tapped.insert(first.name);
    report.tapped.insert(second.name);
    constexpr int kThumbs = 10;  ///< Fingers apart from those that drag.
    game->Touch(kThumbs, Driver::TouchPhase::Down, first.position);
    game->Touch(kThumbs + 1, Driver::TouchPhase::Down, second.position);
    game->Touch(kThumbs, Driver::TouchPhase::Up, first.position);
    game->Touch(kThumbs + 1, Driver::TouchPhase::Up, second.position);
    Run(0.1f);
    Check();
}

void RandomPlayer::TapSomewhere() {
    const Vec2 point{Uniform(0.0f, screen::Size().x - 1.0f), Uniform(0.0f, screen::Size().y - 1.0f)};
    lastAction = fmt::format("tap {} {}", point.x, point.y);
    Trace(lastAction);
    game->Tap(point);
    Check();
}

void RandomPlayer::Drag() {
    const Vec2 size = screen::Size() - 1.0f;
    const auto anywhere = [&] { return Vec2(Uniform(0.0f, size.x), Uniform(0.0f, size.y)); };
    // From a button half the time: a held pedal, a wheel turned, a slider pulled.
    const Driver::Screen screen = game->ReadScreen();
    Vec2 point = anywhere();
    if (!screen.buttons.IsEmpty() && Chance(0.5f)) point = screen.buttons[Below(screen.buttons.Count())].position;
    const int finger = Below(3);
    lastAction = fmt::format("drag with finger {} from {} {}", finger, point.x, point.y);
    Trace(lastAction);
    game->Touch(finger, Driver::TouchPhase::Down, point);
    for (int moves = Below(8); moves > 0; --moves) {
        Run(Uniform(0.0f, 0.6f));
        point = glm::clamp(point + Vec2(Uniform(-200.0f, 200.0f), Uniform(-120.0f, 120.0f)), Vec2(0.0f), size);
        game->Touch(finger, Driver::TouchPhase::Move, point);
    }
    Run(Uniform(0.0f, 2.0f));
    game->Touch(finger, Driver::TouchPhase::Up, point);
    Check();
}

void RandomPlayer::HoldPedals() {
    std::vector<std::string> held;
    for (const std::string& key : kPedals) {
        if (Chance(key == "W" || key == "Up" ? 0.6f : 0.2f)) held.push_back(key);
    }
    lastAction = fmt::format("hold {}", fmt::join(held, " "));
    Trace(lastAction);
    for (const std::string& key : held) game->SetKey(key, true);
    Run(Uniform(0.5f, 8.0f));
    for (const std::string& key : held) game->SetKey(key, false);
    Check();
}

void RandomPlayer::PressSomeKey() {
    const std::string& key = kKeys[Below(std::ssize(kKeys))];
    Act(fmt::format("press {}", key), [&] { game->Press(key); });
}

void RandomPlayer::TypeSomething() {
    static const std::vector<std::string> kTexts = {"Ada",      "<b>bold</b>",         "[color=red]x", "{}{}%s%n",
                                                    "Zoë ✓ 車", std::string(300, 'W'), "\t ",          "\\\"'"};
    const std::string& text = kTexts[Below(std::ssize(kTexts))];
    Act(fmt::format("type {:.20}", text), [&] { game->Type(text); });
}

void RandomPlayer::Act(std::string action, const std::function<void()>& act) {
    lastAction = std::move(action);
    Trace(lastAction);
    act();
    Check();
}

void RandomPlayer::LoseFocus() {
    const bool pause = Chance(0.3f);
    lastAction = pause ? "pause the app" : "lose focus";
    Trace(lastAction);
    Engine& engine = game->GetEngine();
    pause ? engine.SetPaused(true) : engine.SetFocused(false);
    Run(Uniform(0.1f, 5.0f));
    pause ? engine.SetPaused(false) : engine.SetFocused(true);
    Check();
}

void RandomPlayer::Resize() {
    const Vec2 size = kSizes[Below(std::ssize(kSizes))];
    lastAction = fmt::format("resize to {}x{}", size.x, size.y);
    Trace(lastAction);
    screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
    Run(0.1f);
    Check();
}

void RandomPlayer::JumpClock() {
    const int64_t hours = Below(60);
    lastAction = fmt::format("move the clock {} hours on", hours);
    Trace(lastAction);
    game->SetClock(WallClock::UnixSeconds() + hours * 3600);
    Check();
}

void RandomPlayer::Run(float seconds) {
    // In small pieces, so that a car that falls through the ground is seen before it is put back.
    constexpr float kLook = 0.5f;
    for (float left = seconds; left > 0.0f && game; left -= kLook) {
        const float piece = std::min(left, kLook);
        game->Run(piece);
        report.playedSeconds += piece;
        Check();
    }
}

void RandomPlayer::Check() {
    if (!game) return;
    for (const std::string& line : std::exchange(unexpectedLines, {})) Fault(fmt::format("the error \"{}\"", line));
    const std::optional<std::string> mode = game_view::Mode();
    const List<std::string> scenes = game->LoadedScenes();
    int level = 0;
    if (mode && scenes.Count() > 2 && scenes.Last() != "MainMenu") {
        report.places.insert(fmt::format("{} in {}", *mode, scenes.Last()));
        level = game_view::LevelNumber().value_or(0);
        if (level > 0) report.levels.insert(fmt::format("{:02} {}", level, *mode));
        if (*mode == "FreeRoaming") report.tiers.insert(fmt::format("tier {}", game_view::Tier().value_or(0) + 1));
    }
    // Each start of a level counts once, however long it is played.
    if (level != levelOn && level >= 1 && level <= std::ssize(levelsPlayed)) ++levelsPlayed[level - 1];
    levelOn = level;
    CheckBodies();
}

void RandomPlayer::CheckBodies() {
    if (lostSeen) return;
    const List<std::string> scenes = game->LoadedScenes();
    const bool inCity = scenes.Contains("NightCity") || scenes.Contains("DayCity") || scenes.Contains("Hotel");
    if (!inCity) return strays.clear();
    const bool onHighway = game_view::Mode() == "HighWay";
    const Rect limits = city::Grown(CityLayout::Current().limits, kStray);
    const auto isBeyond = [&](const Vec3& position) {
        if (!std::isfinite(position.x) || !std::isfinite(position.z)) return true;
        if (onHighway) return std::abs(position.x) > highway::kRailOffset + kStray;
        return !limits.Contains({position.x, position.z});
    };
    // A body may leave for a moment, as highway traffic does off the end of the road into the net that takes it back.
    // Below the road only the time that it moves counts: the end of a drive holds the traffic where it is, in the
    // air too, while the result counts up on game time.
    const double now = Time::PreciseNow();
    std::map<std::string, Stray> stillOut;
    for (const std::string_view kind : {"CarController", "CharacterMotor"}) {
        for (const Driver::Sighting& body : game->Find(kind)) {
            const bool beyond = isBeyond(body.position);
            if (!beyond && body.position.y >= kLowest) continue;
            const auto seen = strays.find(body.name);
            Stray stray = seen != strays.end() ? seen->second : Stray{0.0, now, body.position};
            const bool moved = !(Distance(body.position, stray.position) < 0.01f);
            if (beyond || moved) stray.away += now - stray.lookedAt;
            stray.lookedAt = now;
            stray.position = body.position;
            stillOut.insert_or_assign(body.name, stray);
            if (stray.away < kLongestAway) continue;
            Fault(fmt::format("{} is lost at ({}, {}, {})", body.name, body.position.x, body.position.y,
                              body.position.z));
            // Once a start is enough: it would be seen again at every look.
            lostSeen = true;
            return;
        }
    }
    strays = std::move(stillOut);
}

void RandomPlayer::Fault(std::string what) {
    const int64_t seconds = static_cast<int64_t>(report.playedSeconds);
    std::string where = Where();
    report.faults.push_back(fmt::format("seed {} at {}:{:02}:{:02}, after {}: {}; {}", settings.seed, seconds / 3600,
                                        seconds / 60 % 60, seconds % 60, lastAction, what, where));
    Trace(report.faults.back());
}

void RandomPlayer::Trace(std::string_view what) const {
    if (settings.trace) settings.trace(what);
}

bool RandomPlayer::AtTheMenu() const {
    return game && game->LoadedScenes().Contains("MainMenu") && game->ReadScreen().HasButton("FreeRoam");
}

std::string RandomPlayer::Where() const {
    if (!game) return "the game had ended";
    const Driver::Screen screen = game->ReadScreen();
    List<std::string> buttons;
    for (const Driver::Control& button : screen.buttons) buttons.Add(button.name);
    return fmt::format("scenes {}, mode {}, state {}, {}x{}; texts {}; buttons {}",
                       fmt::join(game->LoadedScenes(), " "), game_view::Mode().value_or("none"),
                       game_view::State().value_or("none"), screen::Width(), screen::Height(),
                       fmt::join(screen.texts.Span(), " | "), fmt::join(buttons, " "));
}

float RandomPlayer::Uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); }

int RandomPlayer::Below(int count) { return std::uniform_int_distribution<int>(0, std::max(count, 1) - 1)(random); }

bool RandomPlayer::Chance(float probability) { return Uniform(0.0f, 1.0f) < probability; }
