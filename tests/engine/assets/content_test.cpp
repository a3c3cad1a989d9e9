/*
 * Writes small JSON files into the test's data folder, loads them as content, and checks the
 * resulting objects or the error. Cargo, Crate and Ship cover inheritance, references, templates,
 * curves and the checks on fields. Each test goes through ContentTest::Load, which registers the
 * types and the template before it loads the files.
 */
#include "engine/assets/content.hpp"

#include "engine/scene/template.hpp"
#include "support/engine_test.hpp"

#include <filesystem>
#include <fstream>

namespace {

enum class Size { Small, Large };

class Cargo : public DataAsset {
public:
    int weight = 1;
    // Limits are part of the field list, so a weight outside 1 to 100 is refused while it is read.
    FIELDS(InRange(weight, 1, 100))

    void OnLoaded() override {
        // 13 is within the range, so this shows that a type's own check can refuse a value too,
        // with the field's path in the message.
        if (weight == 13) Reject("weight", "is unlucky");
    }
};

class Crate final : public Cargo {
public:
    Size size = Size::Small;
    Color color;
    // Carries on from Cargo's list, which is why a Crate in JSON may also give a weight.
    FIELDS_AFTER(Cargo, size, color)
};

class Ship final : public DataAsset {
public:
    std::string name;
    List<Ref<Cargo>> hold;
    Ref<Ship> escort;
    Template model;
    Curve drag;
    FIELDS(Required(name), hold, escort, model, drag)
};

class ContentTest : public EngineTest {
protected:
    void Load(const std::map<std::string, std::string>& files) {
        // The test of bad assets calls this once per case, so each one starts from a fresh engine.
        Restart();
        for (const auto& [path, text] : files) {
            const std::filesystem::path file = dataFolder + "/" + path + ".json";
            // A path such as "goods/tea" needs its folder first, as ofstream creates none.
            std::filesystem::create_directories(file.parent_path());
            std::ofstream(file) << text;
        }
        Template::Register("Hull", [](SceneObject&) {});
        assets::RegisterTypes<Cargo, Crate, Ship>();
        assets::LoadContent(dataFolder);
    }
};

TEST_F(ContentTest, AssetsReferToOneAnotherAndToTemplates) {
    // The two ships escort each other, so neither can be complete before the other is known. An
    // object written in place without a $type becomes the list's own type, Cargo. Through its
    // $base, "b" takes over the type, model and drag of "a" and replaces the rest.
    Load({{"a", R"({"$type": "Ship", "$address": "Flagship", "name": "A", "escort": "b", "model": "Hull",
                    "hold": ["goods/tea", {"weight": 5}, {"$type": "Crate", "size": "Large"}],
                    "drag": [[0, 0], [2, 4]]})"},
          {"b", R"({"$base": "a", "name": "B", "escort": "Flagship", "hold": ["goods/tea"]})"},
          {"goods/tea", R"({"$type": "Crate", "weight": 7, "color": "#FF0000"})"}});

    const Ref<Ship> a = assets::Load<Ship>("Flagship");
    const Ref<Ship> b = assets::Load<Ship>("b");
    EXPECT_TRUE(assets::LoadAll<Ship>() == List<Ref<Ship>>({a, b}));
    EXPECT_TRUE(a->escort == b && b->escort == a);
    // Both name "goods/tea" and must share one object, not hold equal copies.
    EXPECT_TRUE(a->hold[0] == b->hold[0]);
    EXPECT_EQ(a->hold[0]->weight, 7);
    EXPECT_EQ(a->hold[0].As<Crate>()->color, Color::Hex(0xFF0000));
    EXPECT_EQ(a->hold[1]->weight, 5);
    EXPECT_EQ(a->hold[2].As<Crate>()->size, Size::Large);
    EXPECT_EQ(b->name, "B");
    EXPECT_EQ(b->model.Name(), "Hull");
    // The inherited curve runs from (0, 0) to (2, 4), a slope of 2, so 0.5 gives 1.
    EXPECT_FLOAT_EQ(b->drag.Evaluate(0.5f), 1.0f);
    // "b" exists but is a Ship, so asking for it as Cargo gives an empty reference.
    EXPECT_FALSE(assets::Load<Cargo>("b"));
}

TEST_F(ContentTest, ABadAssetNamesItsFileKeyAndReason) {
    // Left open on purpose: each case adds its last key and the closing brace.
    const std::string ship = R"({"$type": "Ship", "name": "A", )";
    // From the file's text to the message expected. The file is always called "bad", so a $base of
    // "bad" is its own base, and "bad" in a hold is a Ship where Cargo belongs.
    const std::map<std::string, std::string> cases{
        {"{", "parse error at line 1"},
        {"{}", "the key \"$type\" is missing"},
        {R"({"$type": "Boat"})", "$type: there is no asset type \"Boat\""},
        {R"({"$base": "bad"})", "$base: the bases form a circle"},
        {R"({"$type": "Ship"})", "name: is required"},
        {R"({"$type": "Crate", "size": "Huge"})", "size: expected one of Small, Large"},
        {R"({"$type": "Crate", "color": "#12345G"})", "color: \"#12345G\" is no colour"},
        {ship + R"("nmae": 1})", "nmae: is no field"},
        {ship + R"("name": "B"})", "name: is given twice"},
        {ship + R"("escort": "ghost"})", "escort: there is no asset \"ghost\""},
        {ship + R"("hold": ["bad"]})", "hold[0]: expected a"},
        {ship + R"("hold": [{}, {"weight": 101}]})", "hold[1].weight: 101 is above 100"},
        {ship + R"("hold": [{"weight": 13}]})", "hold[0].weight: is unlucky"},
        {ship + R"("model": "Raft"})", "model: there is no template \"Raft\""}};
    for (const auto& badCase : cases) {
        // Plain names: clang before 16 cannot capture a structured binding in the lambda below.
        const std::string& text = badCase.first;
        const std::string& message = badCase.second;
        EXPECT_THAT(
            [&] {
                Load({{"bad", text}});
            },
            testing::ThrowsMessage<DataError>(testing::HasSubstr("/bad.json: " + message)));
    }
}

}  // namespace
