/*
 * Sends a Cart through ToJson and FromJson and checks the exact text, the values that come back
 * and the errors. Values that are merely out of range, absent or unknown are repaired or skipped,
 * whereas text of the wrong shape throws a DataError that says where.
 */
#include "engine/assets/serialise.hpp"

#include "support/checked_test.hpp"

namespace {

// The gap before 7 leaves numbers that no enumerator has, which the tests below rely on.
enum class Mood { Calm, Cross, Wild = 7 };

struct Wheel {
    float size = 1.0f;
    FIELDS(InRange(size, 0.1f, 2))
};

struct Cart {
    std::string name = "cart";
    int64_t time = 0;
    int count = 3;
    float weight = 0.0f;
    Mood mood = Mood::Cross;
    Color color;
    RecordList<Wheel> wheels;
    int secret = 0;
    FIELDS(name, time, AtLeast(count, 0), weight, mood, color, wheels, ContentOnly(secret))
};

static_assert(EnumName(Mood::Wild) == "Wild" && EnumName(static_cast<Mood>(2)).empty());

TEST(Serialise, KeepsDeclarationOrderAndExactNumbers) {
    // The time is 2^53 + 1, which a double cannot hold, so it survives only if it is never turned
    // into one.
    Cart cart{"a\"\\\n\xC3\xA9", 9007199254740993, 4, 0.1f, Mood::Wild, {1, 0.5f, 0, 1}};
    cart.wheels.AddNew({1.5f});
    const std::string text = ToJson(cart);
    // The mood is written as its number, and `secret` is left out because it is ContentOnly.
    EXPECT_EQ(text, R"({"name":"a\"\\\u000aé","time":9007199254740993,"count":4,"weight":0.1,"mood":7,)"
                    R"("color":{"r":1,"g":0.5,"b":0,"a":1},"wheels":[{"size":1.5}]})");
    EXPECT_EQ(ToJson(FromJson<Cart>(text)), text);
}

TEST(Serialise, WhateverIsWrittenReadsBack) {
    const Cart broken = FromJson<Cart>(ToJson(Cart{.name = "a\xFF\xED\xA0\x80\xC3", .weight = std::nanf("")}));
    // None of the five bytes FF, ED, A0, 80 and C3 forms valid UTF-8 here, and each becomes one
    // replacement character.
    EXPECT_EQ(broken.name, "a\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD");
    EXPECT_EQ(broken.weight, 0.0f);
    EXPECT_EQ(FromJson<Cart>(ToJson(Cart{.weight = INFINITY})).weight, std::numeric_limits<float>::max());
}

TEST(Serialise, ASaveMayLackKeysHaveOthersAndBeOutOfRange) {
    // Numbers beyond a limit are moved to it: the count to 0, the time to the largest int64_t, the
    // wheel of 9 to 2. A null, an unknown mood and a ContentOnly key leave the default.
    const Cart cart = FromJson<Cart>(R"({"name": null, "other": [1], "count": -1e30, "time": 99999999999999999999,
                                         "mood": 3, "secret": 5, "wheels": [{"size": 9}, {}]})");
    EXPECT_EQ(cart.name, "cart");
    EXPECT_EQ(cart.count, 0);
    EXPECT_EQ(cart.time, std::numeric_limits<int64_t>::max());
    EXPECT_EQ(cart.mood, Mood::Cross);
    EXPECT_EQ(cart.secret, 0);
    EXPECT_EQ(ToJson(cart.wheels), R"([{"size":2},{"size":1}])");
}

TEST(Serialise, BadTextsSayWhere) {
    const std::map<std::string, std::string> cases{
        {R"({"count": 1)", "line 1"},
        {"[]", "expected an object, found a list"},
        {R"({"count": 1.5})", "count: expected a whole number"},
        {R"({"wheels": [{}, {"size": "big"}]})", "wheels[1].size: expected a number, found a text"},
        {std::string(100000, '['), "nested too deeply"}};
    for (const auto& [text, message] : cases) {
        // A structured binding cannot be captured by name in C++17, hence the capture with an
        // initialiser.
        EXPECT_THAT([&text = text] { FromJson<Cart>(text); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(message)));
    }
}

}  // namespace
