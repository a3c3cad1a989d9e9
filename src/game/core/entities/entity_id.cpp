#include "game/core/entities/entity_id.hpp"

#include "engine/core/per_run.hpp"
#include "engine/core/random.hpp"
#include "engine/time/wall_clock.hpp"

namespace io::Tarnwick::EntitySystem {
namespace {

/// A stream of its own, so that making an id never changes the game's dice.
struct IdSource {
    Rng rng{static_cast<uint64_t>(WallClock::UnixMicroseconds())};
};

PerRun<IdSource> source;

}  // namespace

std::string EntityId::GenerateRandomId() {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
    for (char& place : text) {
        if (place == 'x') place = kDigits[source->rng.Range(0, static_cast<int>(kDigits.size()))];
    }
    return text;
}

}  // namespace io::Tarnwick::EntitySystem
