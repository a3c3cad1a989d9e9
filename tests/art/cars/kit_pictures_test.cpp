/*
 * Checks the pictures of car kit parts by counting pixels: the part is drawn in a mark colour on
 * an otherwise grey car. Count sorts the opaque pixels of a picture into part and car and notes
 * those that touch the border. The tests then compare these counts, and the pixels themselves,
 * between parts.
 */
#include "art/cars/kit_pictures.hpp"

#include <gtest/gtest.h>

namespace {

using art::car::KitPartPicture;

constexpr art::car::CarFrame kFrame{
    .size = {1.8f, 1.42f, 4.2f}, .bodyShift = 0.05f, .wheelbase = 2.6f, .track = 1.56f, .wheelRadius = 0.33f};
constexpr Color kMark = Color::Hex(0x22D3C5);

struct Census {
    int car = 0;
    int part = 0;
    int edge = 0;  ///< Drawn pixels on the picture's border.
};

Census Count(const Bitmap& picture) {
    Census census;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const Color pixel = picture.Get(x, y);
            // Blended outline pixels are left out, so neither count depends on how edges are
            // smoothed.
            if (pixel.a < 0.99f) continue;
            // The mark is green-blue, the car a grey whose red and blue are close.
            (pixel.g - pixel.r > 0.25f ? census.part : census.car) += 1;
            // Any hit here means that the car reaches the border and may be cut off.
            if (x == 0 || y == 0 || x == picture.width - 1 || y == picture.height - 1) ++census.edge;
        }
    }
    return census;
}

}  // namespace

TEST(KitPicturesTest, EachPartIsPickedOutOnItsWholeCarAndDiffersFromTheOthers) {
    const std::string_view parts[] = {"FrontBumper_Street", "FrontBumper_Race", "RearBumper_Race",
                                      "WideBody_Bolted",    "SideSkirt_Race",   "Spoiler_Wing"};
    std::vector<std::vector<Rgba8>> seen;
    for (const std::string_view part : parts) {
        const Bitmap& picture = KitPartPicture(art::CarShape::Coupe, kFrame, part, kMark);
        ASSERT_EQ(picture.width, art::car::kKitPictureWidth);
        ASSERT_EQ(picture.height, art::car::kKitPictureHeight);
        const Census census = Count(picture);
        EXPECT_GT(census.part, 150) << part;
        EXPECT_GT(census.car, census.part) << part << ": the car around it shows too";
        EXPECT_EQ(census.edge, 0) << part << ": the whole car fits";
        // Two names that led to the same picture would pass the counts above, so the pixels are
        // compared with those of each earlier part.
        for (const auto& other : seen) EXPECT_NE(other, picture.pixels) << part;
        seen.push_back(picture.pixels);
    }
    // The same part is drawn once and kept.
    EXPECT_EQ(&KitPartPicture(art::CarShape::Coupe, kFrame, "Spoiler_Wing", kMark),
              &KitPartPicture(art::CarShape::Coupe, kFrame, "Spoiler_Wing", kMark));
}

TEST(KitPicturesTest, AStockPartOrAnUnknownNameShowsTheCarAlone) {
    for (const std::string_view part : {"FrontBumper_Stock", "NoSuchPart"}) {
        const Census census = Count(KitPartPicture(art::CarShape::Hatchback, kFrame, part, kMark));
        EXPECT_GT(census.car, 2000) << part;
        // Only the unknown name is held to having no marked pixel at all.
        if (part == "NoSuchPart") {
            EXPECT_EQ(census.part, 0);
        }
    }
}
