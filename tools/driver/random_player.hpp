#pragma once

#include "driver/driver.hpp"
#include "engine/core/log.hpp"

#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>

struct RandomPlaySettings {
    uint64_t seed = 1;                            ///< Of the player's choices and of every game it starts.
    float seconds = 600.0f;                       ///< Played in all, menus, pauses and ads included.
    float longestSession = 900.0f;                ///< Seconds played between one start of the game and the next.
    float wayBackLimit = 30.0f;                   ///< Seconds of backing out within which the main menu must show.
    int mostFaults = 10;                          ///< It stops once it has met that many.
    std::function<void(std::string_view)> trace;  ///< Hears every choice it makes, for retracing a crash.
    /// Where the log goes on while it plays, after it has read the error lines; empty for standard error.
    Log::Sink log;
};

/// What a stretch of random play did and met.
struct RandomPlayReport {
    double playedSeconds = 0.0;  ///< Of frames run.
    double worldSeconds = 0.0;   ///< Of game time passing in the world: less, by the pauses and ads.
    int launches = 0;
    int actions = 0;
    int waysBack = 0;                  ///< Times that the main menu was reached by backing out.
    std::set<std::string> places;      ///< Each mode seen, in its scene, and each screen reached from the menu.
    std::set<std::string> levels;      ///< Each valet or parking level played, by number and mode.
    std::set<std::string> tiers;       ///< Each tier of the city's encounters driven in, and each encounter taken on.
    std::set<std::string> encounters;  ///< The encounter points driven into, by name.
    std::set<std::string> tapped;      ///< The names of the buttons tapped.
    std::vector<std::string> faults;   ///< Each with when and where it was met.
};

/// Plays the real game as a careless player would: random keys, taps on what it shows and anywhere else, drags, held
/// pedals, typed text, lost focus, new window sizes and a clock that jumps ahead. It heads for every mode in turn and
/// restarts the game now and then, each time with other online calls set to fail. Meanwhile it watches for error lines,
/// for a screen from which escape and the back and close buttons do not lead to the main menu, and for any car or
/// walker below the ground or beyond the walls. The same settings play the same game.
class RandomPlayer {
public:
    /// `base` gives the folders; each start writes its own online.json in the data folder.
    RandomPlayer(DriverSettings base, RandomPlaySettings settings);
    ~RandomPlayer();

    RandomPlayReport Play();

private:
    void Launch();
    /// Now and then a start is that of a player further along: levels won, a higher tier, a fuller purse.
    void StoreReturningPlayer();
    void EndSession();
    /// Heads for one mode or screen from the main menu, then plays at random there for a while.
    void PlayRound();
    /// False if one of its buttons never showed.
    bool HeadFor(const std::vector<std::string>& path);
    /// Drives into one of the city's encounter points, whose offer it mostly takes; false if none showed.
    bool VisitEncounter();
    /// In a level, gets in each guest's car and puts it in its bay, as if it had been driven there, so that the
    /// level's result and the levels after it are reached too.
    void ParkInTheBays();
    /// Pages through the level select to one of the levels that are open, the least played most likely, and starts it.
    bool PageToAnOpenLevel();
    /// The destination least often headed for, by a weighted draw.
    const std::vector<std::string>& ChooseDestination();
    /// An index into `times`, drawn the less likely the higher its count.
    int LeastOften(const std::vector<int>& times);
    void Act();
    bool BackToTheMenu();

    void TapSomeButton();
    void TapTwoAtOnce();
    void TapSomewhere();
    void Drag();
    void HoldPedals();
    void PressSomeKey();
    void TypeSomething();
    void LoseFocus();
    void Resize();
    void JumpClock();

    void Run(float seconds);
    void Check();
    /// Names the action for the fault report, does it, and checks the game after it.
    void Act(std::string action, const std::function<void()>& act);
    bool IsExpected(std::string_view line) const;
    void CheckBodies();
    void Fault(std::string what);
    void Trace(std::string_view what) const;
    bool AtTheMenu() const;
    std::string Where() const;

    float Uniform(float low, float high);
    int Below(int count);
    bool Chance(float probability);

    DriverSettings base;
    RandomPlaySettings settings;
    std::mt19937_64 random;
    std::optional<Driver> game;
    RandomPlayReport report;
    double sessionEnd = 0.0;
    std::set<std::string, std::less<>> failing;  ///< The online calls set to fail since the last start.
    std::vector<std::string> unexpectedLines;    ///< Error lines not yet told as faults.
    int64_t clock = 0;
    std::string lastAction;
    bool broken = false;  ///< Since a fault that only a new start gets past.
    struct Stray {
        double away = 0.0;      ///< Seconds of game time that count.
        double lookedAt = 0.0;  ///< The game time of the last look.
        Vec3 position;
    };
    std::map<std::string, Stray> strays;       ///< The bodies outside the world, by name.
    std::vector<int> headedFor;                ///< Times that each destination was chosen.
    std::vector<int> levelsPlayed;             ///< Times that each level was started, from the first.
    int levelOn = 0;                           ///< The level being played, if any.
    std::map<std::string, int> pointsVisited;  ///< Times that each encounter point was driven into, by name.
    bool lostSeen = false;                     ///< Since the start, so that a body lost is told once.
};
