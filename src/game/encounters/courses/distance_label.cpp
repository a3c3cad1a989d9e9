/*
 * Turns a distance into the look and text of a floating label, and makes random ids.
 * PlaceDistanceLabel is the step for each frame: it takes the look, applies it to whichever of
 * holder and group exists, and picks the text.
 */
#include "game/encounters/courses/distance_label.hpp"

#include "engine/canvas/canvas.hpp"
#include "engine/core/per_run.hpp"
#include "engine/core/random.hpp"
#include "game/core/state/player_manager.hpp"

#include <fmt/format.h>

namespace encounters {
namespace {

/// The text of a number asked for before the table is made.
PerRun<std::string> spare;

}  // namespace

const std::string& NumberText(int value) {
    const Ref<PlayerManager> player = PlayerManager::Instance();
    if (player && !player->numberTextArray.IsEmpty()) {
        return player->numberTextArray[std::clamp(value, 0, player->numberTextArray.Count() - 1)];
    }
    // Before the table is made.
    *spare = std::to_string(std::clamp(value, 0, 29999));
    // This slot is shared, so the next call before the table exists overwrites the text behind the
    // reference.
    return *spare;
}

LabelLook DistanceLabelLook(float d) {
    constexpr float kMetresPerScale = 48.0f;  ///< At 1, a label is some 23 m wide.
    constexpr float kGoneWithin = 12.0f;      ///< Metres: by here the car is under it.
    constexpr float kFadeOver = 28.0f;
    // At 26 m the scale is 0.54, the lift 0.52 and the alpha 0.5; from 40 m on the label is
    // opaque, and from 216 m it grows no more.
    return {.scale = std::clamp(d / kMetresPerScale, 0.2f, 4.5f),
            .lift = std::clamp(d / 50.0f, 0.12f, 5.0f),
            .alpha = Clamp01((d - kGoneWithin) / kFadeOver)};
}

const std::string& PlaceDistanceLabel(float d, const Ref<Transform>& holder, const Ref<UiGroup>& group) {
    const LabelLook look = DistanceLabelLook(d);
    if (holder) {
        Vec3 place = holder->LocalPosition();
        place.y = look.lift;
        holder->SetLocalPosition(place);
        holder->SetLocalScale(Vec3(look.scale));
    }
    if (group) group->alpha = look.alpha;
    // 57.8 m gives 56; under 1 m the result is -1, which NumberText clamps to 0.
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
