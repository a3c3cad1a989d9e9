/*
 * Turns builder functions into object trees. Copies of a Template share one Recipe, and both
 * Instantiate and Prototype take it from GetRecipe, which throws when unset, and build through
 * Fill, which runs the builder inside a Build. The prototype is filled in the dormant scene and
 * then kept in the recipe for later calls.
 */
#include "engine/scene/template.hpp"

#include "engine/scene/world.hpp"

#include <map>
#include <stdexcept>

struct Template::Recipe {
    std::string name;
    Builder builder;
    Builder outline;  ///< Empty when the prototype is a full copy.
    Ref<SceneObject> prototype;

    Recipe(std::string recipeName, Builder recipeBuilder, Builder recipeOutline)
        : name(std::move(recipeName)), builder(std::move(recipeBuilder)), outline(std::move(recipeOutline)) {}
    Recipe(const Recipe&) = delete;
    Recipe& operator=(const Recipe&) = delete;
    // The scene tree owns the prototype, so the last Template to let go of the recipe has to ask
    // for its end.
    ~Recipe() {
        if (prototype) Destroy(prototype);
    }
};

namespace {

PerRun<std::map<std::string, Template, std::less<>>> registered;

}  // namespace

Template::Template(std::string name, Builder builder, Builder outline)
    : recipe(std::make_shared<Recipe>(std::move(name), std::move(builder), std::move(outline))) {}

Template Template::Register(std::string name, Builder builder, Builder outline) {
    const Template made(std::move(name), std::move(builder), std::move(outline));
    // A name registered twice finds the newer recipe from here on; values handed out earlier keep
    // theirs.
    return (*registered)[made.Name()] = made;
}

Template Template::Named(std::string_view name) {
    const auto found = registered->find(name);
    return found != registered->end() ? found->second : Template();
}

const std::string& Template::Name() const { return GetRecipe().name; }

SceneObject& Template::Instantiate(Ref<Transform> parent) const {
    return Fill(parent ? parent->Owner().AddChild(Name()) : SceneObject::Create(Name()), GetRecipe().builder);
}

SceneObject& Template::Instantiate(const Vec3& position, const Quat& rotation, Ref<Transform> parent) const {
    Ref<SceneObject> copy;
    // Fill's own Build joins this one, so components wake after SetPose and not at the builder's
    // pose.
    Build([&] {
        copy = Instantiate(parent);
        copy->GetTransform().SetPose(position, rotation);
    });
    return *copy;
}

const SceneObject& Template::Prototype() const {
    Recipe& made = GetRecipe();
    if (!made.prototype) {
        // Assigned only once Fill returns: if the builder throws, the next call starts over.
        made.prototype = Fill(World::CreateObject(Name(), nullptr, SceneManager::DormantScene()),
                              made.outline ? made.outline : made.builder);
    }
    return *made.prototype;
}

Template::Recipe& Template::GetRecipe() const {
    if (!recipe) throw std::runtime_error("used a template that is not set");
    return *recipe;
}

SceneObject& Template::Fill(SceneObject& root, const Builder& builder) const {
    try {
        Build([&] { builder(root); });
    } catch (...) {
        // The root is already in the tree and would otherwise stay there half built.
        Destroy(root);
        throw;
    }
    return root;
}
