/*
 * Turns a row of nodes into a flat strip of quads, rebuilt each time its geometry is asked for.
 * Nodes() feeds both the bounds and the mesh: a line measures its way along given points, while a
 * trail keeps timed marks that LateUpdate adds and drops. A node's joinsLast decides whether a
 * quad ties it to the node before.
 */
#include "engine/render/line_renderer.hpp"

#include "engine/render/mesh_builder.hpp"

RibbonRenderer::RibbonRenderer(const MaterialPtr& material) {
    SetMaterial(material);
    castShadows = false;
}

Bounds RibbonRenderer::WorldBounds() const {
    Bounds bounds;
    for (const Node& node : Nodes()) {
        bounds.Include(Bounds::Around(node.position, Vec3(width * widthAlong.Evaluate(node.along))));
    }
    return bounds;
}

Renderer::Geometry RibbonRenderer::GeometryFrom(const Viewpoint& view, float /*distance*/) {
    constexpr float kSharpestMitre = 0.5f;  // A corner is at most twice as wide as the line.
    const std::vector<Node> nodes = Nodes();
    MeshBuilder builder;
    float travelled = 0.0f;
    for (size_t i = 0; i < nodes.size(); ++i) {
        const Node& node = nodes[i];
        const bool joinsLast = i > 0 && node.joinsLast;
        const bool joinsNext = i + 1 < nodes.size() && nodes[i + 1].joinsLast;
        const Vec3 arriving = joinsLast ? node.position - nodes[i - 1].position : Vec3();
        const Vec3 leaving = joinsNext ? nodes[i + 1].position - node.position : Vec3();
        const Vec3 bisector = Normalize(arriving) + Normalize(leaving);
        // A right-angled turn gives half of 1.41, about 0.71, so the sides grow by 1.41 and the
        // ribbon keeps its width through the corner. A full reversal would give 0, hence the
        // floor.
        const float mitre = joinsLast && joinsNext ? std::max(0.5f * Length(bisector), kSharpestMitre) : 1.0f;
        const Vec3 facing = alignment == Alignment::View ? view.eye - node.position : -GetTransform().Forward();
        const Vec3 side = Normalize(Cross(facing, bisector)) * (0.5f * width * widthAlong.Evaluate(node.along) / mitre);

        travelled += Length(arriving);
        builder.color = colorAlong.Evaluate(node.along);
        const uint32_t left = builder.AddVertex(node.position - side, Normalize(facing), {travelled, 0.0f});
        builder.AddVertex(node.position + side, Normalize(facing), {travelled, 1.0f});
        // Every node adds two vertices, even after a gap, so left - 2 and left - 1 are always the
        // last node's pair.
        if (joinsLast) builder.AddFace(left - 2, left, left + 1, left - 1);
    }
    mesh.Rebuild(builder);
    return {&mesh};
}

std::vector<RibbonRenderer::Node> LineRenderer::Nodes() const {
    std::vector<Node> nodes;
    float length = 0.0f;
    for (const Vec3& point : points) {
        const Vec3 position = useWorldSpace ? point : GetTransform().TransformPoint(point);
        if (!nodes.empty()) length += Distance(nodes.back().position, position);
        nodes.push_back({position, length});
    }
    // The total is known only after the first pass, so metres become 0..1 here.
    for (Node& node : nodes) node.along = InverseLerp(0.0f, length, node.along);
    return nodes;
}

TrailRenderer::TrailRenderer() : RibbonRenderer(Material::Sprite(SpriteShape::Streak, BlendMode::Additive)) {
    colorAlong = ColorGradient::Between(kWhite, kWhite.WithAlpha(0.0f));
}

void TrailRenderer::OnDisable() {
    RibbonRenderer::OnDisable();
    Clear();
}

void TrailRenderer::LateUpdate() {
    const double now = Time::PreciseNow();
    // A mark stays until its successor has run out too, so that the tail fades instead of losing whole segments.
    while (!marks.empty() && now - marks[std::min<size_t>(1, marks.size() - 1)].time > lifetime)
        marks.erase(marks.begin());

    // The exchange must run before the early return, or a trail switched back on would join up
    // with its old end.
    const bool continues = std::exchange(wasEmitting, emitting) && marks.size() >= 2;
    if (!emitting) return;
    const Mark here{GetTransform().Position(), now};
    if (!continues) {
        // A new stretch starts with two marks on one spot: this one stays, and the one pushed
        // below follows the object.
        marks.push_back({here.position, now, false});
    } else if (Distance(marks.back().position, marks[marks.size() - 2].position) < minSpacing) {
        // The moving mark is replaced until it is minSpacing from the fixed one; then it stays,
        // and a new one takes over.
        marks.pop_back();
    }
    marks.push_back(here);
}

std::vector<RibbonRenderer::Node> TrailRenderer::Nodes() const {
    std::vector<Node> nodes;
    for (const Mark& mark : marks) {
        const auto age = static_cast<float>(Time::PreciseNow() - mark.time);
        nodes.push_back({mark.position, InverseLerp(0.0f, lifetime, age), mark.joinsLast});
    }
    return nodes;
}
