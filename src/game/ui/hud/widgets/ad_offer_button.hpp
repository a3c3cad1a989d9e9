#pragma once

#include "engine/scene/component.hpp"

class GamePlayButton;
class Icon;
class Label;
class UiGroup;

/// A watch-ad offer that shows whether an ad is there to watch. While none has loaded it says so, dimmed; a tap then
/// is held, and the ad comes as soon as one is ready. One that does not come in time is given up, and the button says
/// there is none for now. Its announcer asks the hub for the ad, which pays once the ad is over.
class AdOfferButton final : public Component {
public:
    static constexpr float kWaitTime = 8.0f;      ///< Real seconds that a held tap waits for an ad.
    static constexpr float kDimmedAlpha = 0.55f;  ///< Of the words while no ad is ready.
    static constexpr std::string_view kLoadingText = "LOADING";
    static constexpr std::string_view kNoAdText = "NO ADS";

    Ref<GamePlayButton> announcer;  ///< Not wired to the button: this decides when it speaks.
    Ref<Label> label;
    Ref<Icon> icon;
    Ref<UiGroup> words;  ///< The icon and the label.

    /// The tap on the button.
    void Press();
    bool IsHoldingATap() const { return heldSince.has_value(); }

private:
    void Start() override;
    void OnDisable() override { heldSince.reset(); }
    void LateUpdate() override;
    void Show(std::string_view text, std::string_view iconName, bool ready) const;

    std::string readyText;
    std::string readyIcon;
    std::optional<float> heldSince;  ///< Real time of a tap that waits for an ad.
    bool gaveUp = false;             ///< The last held tap found no ad.
};
