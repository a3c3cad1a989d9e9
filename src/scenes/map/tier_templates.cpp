/*
 * Registers by name the small pieces that the tier bar and the two reveals are filled with. Each
 * builder gets a root object, gives it a size and then adds its pictures and components from the
 * back to the front. The challenge pieces are registered once per entry of MapKinds, and the
 * reward cards once per currency and once for a car. The sizes are tied to the slots and rows laid
 * out for them elsewhere on the map.
 */
#include "scenes/map/tier_templates.hpp"

#include "engine/canvas/canvas.hpp"
#include "engine/canvas/controls/button.hpp"
#include "engine/scene/template.hpp"
#include "game/progression/tiers/tier_challenge.hpp"
#include "game/progression/tiers/tier_data.hpp"
#include "game/progression/tiers/tier_handler.hpp"
#include "game/ui/hud/map/mini_map_tier_bar_handler.hpp"
#include "game/ui/menus/level_up/level_up_panel_handler.hpp"
#include "game/ui/menus/reveals/tier_content_controllers.hpp"
#include "game/ui/menus/reveals/tier_ui_events.hpp"
#include "scenes/map/map_kinds.hpp"
#include "scenes/ui/currency.hpp"
#include "scenes/ui/widgets.hpp"

namespace {

using namespace ui;

// Template names use the kind's name and not its label: the kind shown as GATES is registered
// under Checkpoint.
const std::string& KindName(const MapKind& kind) { return kind.name; }

/// A round tile of the kind's colour with its icon: the tier bar's challenge, which routes to it when tapped.
void BuildBarChallenge(SceneObject& root, const MapKind& kind) {
    // As wide as the tier bar's column, which has room for five tiles of this height.
    root.Add<UiRect>().size = {100.0f, 100.0f};
    Image& face = Shape(root, "Face", kind.color, kRound);
    face.borderWidth = 4.0f;
    face.borderColor = kWhite.WithAlpha(0.35f);
    face.blocksPointer = true;
    Symbol(root, kind.icon, kInk, Sized(56.0f, 56.0f));
    auto& element = root.Add<EncounterTierChallengeElement>();
    MakeButton(root, {.name = "TierChallenge" + KindName(kind)})
        .Wire(element, &EncounterTierChallengeElement::OnElementClick);
    // The finished look lies over the tile and lets the pointer through, so the tile can still be
    // tapped. It starts both transparent and inactive, so showing it takes both the alpha and the
    // object.
    UiGroup& done = Group(root, "Done", Fill());
    done.blocksPointer = false;
    done.alpha = 0.0f;
    Shape(done.Owner(), "Shade", kInk.WithAlpha(0.55f), kRound);
    Symbol(done.Owner(), "check_circle", kGood, Sized(72.0f, 72.0f));
    done.Owner().SetActive(false);
    element.completedUI = done;
}

/// Names on a next-tier card the challenge of its slot: the reveal puts challenge i of the new tier in slot i.
class NextChallengeName final : public Component {
public:
    Ref<Label> label;

private:
    // Waits for Start because the slot is known only from the card's parent, which is the
    // template's root while building has no say in it. If the reveal, the tier data, the label or
    // the parent is missing, the label stays empty.
    void Start() override {
        const Ref<NexTierUiController> reveal = FindFirst<NexTierUiController>();
        const Ref<TierHandler> tiers = TierHandler::Instance();
        const Ref<Transform> slot = GetTransform().Parent();
        if (!reveal || !tiers || !tiers->currentTierDataBase || !label || !slot) return;
        // Finds the slot by identity, comparing the addresses of the transforms. The card must
        // therefore be a direct child of the slot; one level deeper and nothing matches.
        const int at = reveal->TierElements.FindIndex(
            [&slot](const Ref<TierChallengeUIElementMover>& each) { return &each->GetTransform() == slot.Get(); });
        const auto& challenges = tiers->currentTierDataBase->GetTierChallenges();
        // A tier may have fewer challenges than the reveal has slots. With three challenges, slots
        // 0 to 2 get a name, and a card in slot 3 or 4 keeps its empty text.
        if (at >= 0 && at < challenges.Count()) label->text = challenges[at]->GetName();
    }
};

/// A tall card for the next-tier reveal: the kind of encounter, and which one.
void BuildNextChallenge(SceneObject& root, const MapKind& kind) {
    // The same size as a slot of the next-tier reveal, so the card covers it exactly.
    root.Add<UiRect>().size = {220.0f, 260.0f};
    Image& card = Shape(root, "Card", kRaised, kRadius);
    card.borderWidth = kHairlineWidth;
    card.borderColor = kind.color;
    Image& disc = Shape(root, "Disc", kind.color, kRound, At(kTop, {0.0f, 24.0f}, {112.0f, 112.0f}));
    Symbol(disc.Owner(), kind.icon, kInk, Sized(68.0f, 68.0f));
    Text(root, kind.label, kHeading.Sized(34.0f).In(kind.color), At(kTop, {0.0f, 146.0f}, {200.0f, 44.0f}));
    root.Add<NextChallengeName>().label =
        Text(root, "", kLabel.Sized(26.0f), At(kBottom, {0.0f, 18.0f}, {200.0f, 56.0f}));
}

// Shares its size with the challenge card, so either can stand in any slot.
void BuildEmptySlot(SceneObject& root) {
    root.Add<UiRect>().size = {220.0f, 260.0f};
    Image& card = Shape(root, "Card", kWell, kRadius);
    card.borderWidth = kHairlineWidth;
    card.borderColor = kHairline;
    Symbol(root, "lock", kMuted, Sized(64.0f, 64.0f));
}

/// A reward card: the currency and its amount, which the reveal writes.
void BuildResourceCard(SceneObject& root, Currency currency) {
    root.Add<UiRect>().size = {240.0f, 240.0f};
    Panel(root, "Card", Fill(), kRadius);
    CurrencyIcon(root, currency, At(kTop, {0.0f, 28.0f}, {112.0f, 112.0f}));
    Label& amount = Text(root, "0", kTitle.In(ColorOf(currency)), At(kBottom, {0.0f, 28.0f}, {220.0f, 72.0f}));
    // The component holds the label it writes to. Until then the card reads 0.
    root.Add<CashRewardChangeText>().cashValueText = amount;
}

// The disc starts at 24 and is 160 wide, so with another 24 of space the texts start at 208. They
// are 330 wide and end at 538, inside the card's 560.
void BuildCarCard(SceneObject& root) {
    root.Add<UiRect>().size = {560.0f, 200.0f};
    Panel(root, "Card", Fill(), kRadius);
    Image& glow =
        Shape(root, "Glow", kPrimary.WithAlpha(0.2f), kRound, At(kMiddleLeft, {24.0f, 0.0f}, {160.0f, 160.0f}));
    glow.softness = 30.0f;
    Symbol(glow.Owner(), "directions_car", kPrimary, Sized(120.0f, 120.0f));
    Text(root, "NEW CAR", kLabel.In(kMuted).Left(), At(kTopLeft, {208.0f, 44.0f}, {330.0f, 40.0f}));
    Label& name = Text(root, "", kTitle.Left(), At(kTopLeft, {208.0f, 88.0f}, {330.0f, 72.0f}));
    // Reuses the component of the amount cards, but its text is the car's name here.
    root.Add<CashRewardChangeText>().cashValueText = name;
}

}  // namespace

void RegisterTierTemplates() {
    for (const MapKind& kind : MapKinds()) {
        const std::string& name = KindName(kind);
        // The builders capture the kind by value, so each template has a copy of its own and
        // doesn't depend on the loop's reference.
        Template::Register("Tier Challenge " + name, [kind](SceneObject& root) { BuildBarChallenge(root, kind); });
        Template::Register("Tier Next " + name, [kind](SceneObject& root) { BuildNextChallenge(root, kind); });
    }
    // This builder, like the one for the car, needs nothing but the root, so it is passed as it
    // is, without a lambda.
    Template::Register("Tier Empty Challenge", BuildEmptySlot);
    Template::Register("Tier Reward Coins", [](SceneObject& root) { BuildResourceCard(root, Currency::Coins); });
    Template::Register("Tier Reward Gems", [](SceneObject& root) { BuildResourceCard(root, Currency::Gems); });
    Template::Register("Tier Reward Tickets", [](SceneObject& root) { BuildResourceCard(root, Currency::Tickets); });
    Template::Register("Tier Reward Car", BuildCarCard);
}
