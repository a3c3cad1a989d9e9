#include "engine/scene/template.hpp"

#include "engine/scene/world.hpp"

#include <map>
#include <stdexcept>

struct Template::Recipe {
    std::string name;
    Builder builder;
    Ref<SceneObject> prototype;

    Recipe(std::string recipeName, Builder recipeBuilder)
        : name(std::move(recipeName)), builder(std::move(recipeBuilder)) {}
    Recipe(const Recipe&) = delete;
    Recipe& operator=(const Recipe&) = delete;
    ~Recipe() {
        if (prototype) Destroy(prototype);
    }
};

namespace {

PerRun<std::map<std::string, Template, std::less<>>> registered;

}  // namespace

Template::Template(std::string name, Builder builder)
    : recipe(std::make_shared<Recipe>(std::move(name), std::move(builder))) {}

Template Template::Register(std::string name, Builder builder) {
    const Template made(std::move(name), std::move(builder));
    return (*registered)[made.Name()] = made;
}

Template Template::Named(std::string_view name) {
    const auto found = registered->find(name);
    return found != registered->end() ? found->second : Template();
}

const std::string& Template::Name() const { return GetRecipe().name; }

SceneObject& Template::Instantiate(Ref<Transform> parent) const {
    return Fill(parent ? parent->Owner().AddChild(Name()) : SceneObject::Create(Name()));
}

SceneObject& Template::Instantiate(const Vec3& position, const Quat& rotation, Ref<Transform> parent) const {
    Ref<SceneObject> copy;
    Build([&] {
        copy = Instantiate(parent);
        copy->GetTransform().SetPose(position, rotation);
    });
    return *copy;
}

const SceneObject& Template::Prototype() const {
    Ref<SceneObject>& prototype = GetRecipe().prototype;
    if (!prototype) prototype = Fill(World::CreateObject(Name(), nullptr, SceneManager::DormantScene()));
    return *prototype;
}

Template::Recipe& Template::GetRecipe() const {
    if (!recipe) throw std::runtime_error("used a template that is not set");
    return *recipe;
}

SceneObject& Template::Fill(SceneObject& root) const {
    try {
        Build([&] { recipe->builder(root); });
    } catch (...) {
        Destroy(root);
        throw;
    }
    return root;
}
