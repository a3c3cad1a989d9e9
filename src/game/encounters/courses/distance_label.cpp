#include "game/encounters/courses/distance_label.hpp"

#include "engine/canvas/canvas.hpp"
#include "engine/core/random.hpp"
#include "game/core/state/player_manager.hpp"

#include <fmt/format.h>

namespace encounters {

const std::string& NumberText(int value) {
    static std::string spare;
    const Ref<PlayerManager> player = PlayerManager::Instance();
    if (player && !player->numberTextArray.IsEmpty()) {
        return player->numberTextArray[std::clamp(value, 0, player->numberTextArray.Count() - 1)];
    }
    // Before the table is made.
    spare = std::to_string(std::clamp(value, 0, 29999));
    return spare;
}

const std::string& PlaceDistanceLabel(float d, const Ref<Transform>& holder, const Ref<UiGroup>& group) {
    if (holder) {
        Vec3 place = holder->LocalPosition();
        place.y = std::clamp(d / 50.0f, 0.12f, 5.0f);
        holder->SetLocalPosition(place);
        holder->SetLocalScale(Vec3(std::clamp(d / 75.0f, 0.15f, 2.0f)));
    }
    if (group) group->alpha = std::min(d / 75.0f, 1.0f);
    return NumberText(static_cast<int>(std::floor(d)) - 1);
}

std::string NewGuid() {
    Rng& random = Random();
    const auto hex = [&random](int digits) {
        std::string text;
        for (int i = 0; i < digits; ++i) text += "0123456789abcdef"[random.Range(0, 16)];
        return text;
    };
    return fmt::format("{}-{}-{}-{}-{}", hex(8), hex(4), hex(4), hex(4), hex(12));
}

}  // namespace encounters
