#pragma once

#include "engine/assets/data_asset.hpp"

/// A named range of levels or tiers; both bounds are included.
struct DimensionData {
    std::string ID;
    int value0 = 0;
    int vlaue1 = 0;

    FIELDS(Required(ID), value0, vlaue1)
};

/// The ranges by which analytics groups players: dimension 01 is their level, 02 their tier.
class GameCustomDimensions final : public DataAsset {
public:
    static constexpr std::string_view kAddress = "GameCustomDimensions";
    static Ref<GameCustomDimensions> Instance() { return assets::Load<GameCustomDimensions>(kAddress); }

    // Each entry reads "Name-Low" or "Name-Low-High".
    List<std::string> CutomDimensions01;
    List<std::string> CutomDimensions02;
    // The same entries parsed; content that leaves both out has them made when it loads.
    List<DimensionData> CutomDimensions011;
    List<DimensionData> CutomDimensions022;

    FIELDS(CutomDimensions01, CutomDimensions02, CutomDimensions011, CutomDimensions022)

    void OnLoaded() override;
    /// Appends the parsed form of every entry.
    void CopyDataFromList();

    // These tell the analytics service which values to accept.
    void SetGameanalyticsCutomDimensions01() const;
    void SetGameanalyticsCutomDimensions02() const;

private:
    static DimensionData Parse(std::string_view key, const std::string& entry);
};
