/*
 * Builds a small physics yard entirely in code and loads it as scene 0. BuildSandbox sets up the
 * ground, light, camera, fountain and sign, then the widgets, and hands the widgets to the Dropper
 * through its Ref fields. Each drop, whether from the opening shower or the button, runs through
 * Dropper::Drop, which reads the controls at that moment, adds a body and updates the log and the
 * gauge. All of those fields must be set before the first drop, as Drop uses them unchecked.
 */
#include "driver/sandbox.hpp"

#include "art/lighting/lighting_looks.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh_builder.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/scene_manager.hpp"
#include "scenes/ui/widgets.hpp"

namespace {

// It sets the scale of the gauge and the count, and does not stop further drops.
constexpr int kYardRoom = 40;  ///< Bodies that fill the yard's gauge.

/// Drops crates and balls, and keeps a log of them on the screen.
class Dropper final : public Component {
public:
    Ref<Slider> size;
    Ref<DropDown> shape;
    Ref<TextField> name;
    Ref<SceneObject> log;
    Ref<Image> gauge;
    Ref<Label> count;

    void Drop() {
        // The index of "Ball" in the list given to the Selector in BuildSandbox; the two must stay
        // in step.
        const bool isBall = shape->Value() == 1;
        // The slider's starting value of 0.5 gives a width of 1.3.
        const float width = Lerp(0.6f, 2.0f, size->Value());
        const Color colors[] = {ui::kPrimary, ui::kAccent, ui::kBad, ui::kGems};
        // Raised before it is used, so names count from 1 and the first body takes the second
        // colour; the fifth takes that colour again.
        ++dropped;
        Build([&] {
            // Between 3 and 9 up. Even the widest crate, 2 across, reaches only about 1.73 from
            // its centre to a corner, so it starts clear of the ground however it is turned.
            const Vec3 place = Random().InsideUnitSphere() * 3.0f + kUp * 6.0f;
            SceneObject& body = Owner().AddChild(fmt::format("{} {}", isBall ? "Ball" : "Crate", dropped), place);
            body.GetTransform().SetEulerAngles(Random().OnUnitSphere() * 90.0f);
            MeshBuilder mesh;
            if (isBall) {
                // The ellipsoid and the sphere collider take radii, the box and its collider full
                // edge lengths, so only the ball halves the width. Mesh and collider must get the
                // same size, or bodies would seem to float or sink in.
                mesh.Ellipsoid({}, Vec3(width / 2.0f), 24, 16);
                body.Add<SphereCollider>(width / 2.0f);
            } else {
                mesh.BevelBox({}, Vec3(width), 0.05f);
                body.Add<BoxCollider>(Vec3(width));
            }
            body.Add<MeshRenderer>(mesh.Build(), Material::Paint(colors[dropped % std::size(colors)]));
            body.Add<RigidBody>();
            const std::string owner = name->Text().empty() ? body.name : body.name + " " + name->Text();
            ui::Text(*log, owner, ui::kBody.Left());
        });
        // Without the cast this would be integer division, and the gauge would stay at 0 until the
        // fortieth body.
        gauge->fillAmount = static_cast<float>(dropped) / kYardRoom;
        count->text = fmt::format("{} of {}", dropped, kYardRoom);
    }

private:
    void Start() override {
        constexpr int kFirstCrates = 12;
        // One crate every 0.15 seconds, the last after 1.65. They go through Drop like any other,
        // so a change of size or shape in that time affects those still to come.
        for (int i = 0; i < kFirstCrates; ++i) CallLater(0.15f * i, &Dropper::Drop);
    }

    int dropped = 0;
};

void BuildYard() {
    SceneObject& ground = SceneObject::Create("Ground");
    const Vec3 slab{2000.0f, 1.0f, 2000.0f};
    // Lowered by half its thickness, so that the top lies at height 0, from which the other
    // heights in the yard are measured.
    ground.GetTransform().SetPosition(-kUp * (slab.y / 2.0f));
    MeshBuilder mesh;
    mesh.Box({}, slab, box_faces::kTop);
    ground.Add<MeshRenderer>(mesh.Build(), Material::Matte(Color::Hex(0x8A94A3))).castShadows = false;
    ground.Add<BoxCollider>(slab);

    art::LateAfternoon().Apply(SceneObject::Create("Sun").Add<Light>());
    Transform& eye = SceneObject::Create("Camera").Add<Camera>().GetTransform();
    eye.SetPosition({4.0f, 4.0f, -12.0f});
    // Aims 4 to one side of the point that bodies drop around, which keeps the heap out of the
    // middle of the picture.
    eye.LookAt({4.0f, 1.5f, 0.0f});
}

ParticleSystem& BuildFountain() {
    auto& sparks = SceneObject::Create("Fountain").Add<ParticleSystem>();
    sparks.GetTransform().SetPose({-2.5f, 0.0f, 3.0f}, LookRotation(kUp));
    sparks.SetMaterial(Material::Sprite(SpriteShape::Dot));
    sparks.emissionRate = 100.0f;
    // About as long as a spark's flight: one shot straight up at 8 rises some 3.3 and is back
    // after 1.63 seconds. At 100 a second, about 180 are alive at once.
    sparks.startLifetime = 1.8f;
    sparks.startSpeed = {7.0f, 9.0f};
    sparks.startSize = 0.3f;
    sparks.startColor = ui::kPrimary;
    sparks.acceleration = kUp * -9.81f;
    return sparks;
}

/// A sign that stands in the yard, behind the heap.
void BuildSign() {
    using namespace ui;

    SceneObject& sign = SceneObject::Create("Sign");
    sign.GetTransform().SetPosition({-5.0f, 3.2f, 7.0f});
    // Brings canvas units down to world size: the board of 640 by 180 stands 6.4 wide and 1.8
    // high.
    sign.GetTransform().SetLocalScale(Vec3(0.01f));
    sign.Add<Canvas>(0, Canvas::Space::World);
    sign.Add<UiRect>().size = {640.0f, 180.0f};
    Shape(sign, "Board", kPrimary, kRadius);
    SceneObject& row = Row(sign, "Words", At(kMiddle));
    Symbol(row, "warning", kText, Sized(96.0f, 96.0f));
    Text(row, "DROP ZONE", kTitle);
}

/// How full the yard is, on a frosted card at the bottom left.
void BuildYardCard(Dropper& dropper) {
    using namespace ui;

    SceneObject& card = Group(NewCanvas("Yard"), "Card", AtEdge(kBottomLeft, {460.0f, 118.0f})).Owner();
    Blur(card, "Frost").blur = Vec2(0.006f);
    SceneObject& column = Column(card, "Column", Fill(kGap));
    SceneObject& heading = Row(column, "Heading");
    Symbol(heading, "inventory_2", kAccent);
    Text(heading, "YARD", kFigure.Left());
    dropper.count = Text(heading, "0 of 0", kCaption.Left());
    dropper.gauge = Bar(column, "Room", kAccent, Sized(0.0f, 16.0f));
}

void BuildSandbox() {
    using namespace ui;

    BuildYard();
    const Ref<ParticleSystem> fountain = BuildFountain();
    auto& dropper = SceneObject::Create("Dropper").Add<Dropper>();
    BuildSign();
    // Fills in the dropper's count and gauge; the panel below supplies its other four fields.
    BuildYardCard(dropper);

    SceneObject& panel = PanelColumn(NewCanvas("Controls"), "Panel", AtEdge(kTopRight, {680.0f, 0.0f}));
    const Place wide = Sized(400.0f);
    Text(panel, "SANDBOX", kTitle.Left());
    dropper.size = SliderBar(NamedRow(panel, "Size", "straighten"), "Size", wide);
    dropper.size->SetValue(0.5f);
    dropper.shape = Selector(NamedRow(panel, "Shape", "category"), "Shape", {"Crate", "Ball"}, wide);
    dropper.name = Field(NamedRow(panel, "Owner", "person"), "Owner", "Nobody", wide);
    Toggle& sparks = Switch(NamedRow(panel, "Sparks", "flare"), "Sparks");
    sparks.SetOn(true);
    // The Ref is captured by value, because the handler runs long after this function's locals are
    // gone. Subscribing after SetOn keeps that first setting from reaching the handler; the
    // fountain is already running.
    sparks.OnValueChanged.Subscribe(&sparks, [fountain](bool on) { fountain->Owner().SetActive(on); });
    dropper.log = ScrollArea(panel, "Log", Layout::Flow::Column, Sized(0.0f, 160.0f));
    PrimaryButton(panel, {"Drop", "DROP", "download", "Space"}).Wire(dropper, &Dropper::Drop);
}

}  // namespace

void StartSandbox() {
    // Has to come before Load, which picks the scene by the index given here.
    SceneManager::Register("Sandbox", 0, BuildSandbox);
    SceneManager::Load(0);
}
