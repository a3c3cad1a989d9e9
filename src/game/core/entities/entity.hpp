#pragma once

#include "engine/scene/component.hpp"
#include "game/core/entities/entity_id.hpp"

#include <map>

namespace io::Tarnwick::EntitySystem {

/// A component with an id by which it can be found.
class EntityBase : public Component {
public:
    EntityId id;
    const std::type_info* type = nullptr;  ///< Its class, once it has registered.

    /// Sorting by this puts the ids in descending order.
    std::strong_ordering CompareTo(const EntityBase& other) const { return other.id <=> id; }
};

/// The live entities by id.
class EntitySingleton {
public:
    static inline PerRun<std::map<EntityId, Ref<EntityBase>>> Instances;

    /// False when the id is taken.
    static bool Register(EntityBase& entity) { return Instances->emplace(entity.id, entity).second; }
    static bool UnRegister(const EntityBase& entity) { return Instances->erase(entity.id) > 0; }

    /// Empty when there is none, or it is of another class.
    template <class T = EntityBase>
    static Ref<T> Get(const EntityId& id) {
        const auto found = Instances->find(id);
        return found != Instances->end() ? found->second.As<T>() : nullptr;
    }
};

/// Registers once, as it starts, and leaves the registry for good when it is disabled.
template <class T>
class Entity : public EntityBase {
protected:
    void Start() override {
        type = &typeid(T);
        EntitySingleton::Register(*this);
    }
    void OnDisable() override { EntitySingleton::UnRegister(*this); }
};

class SimpleEntity final : public Entity<SimpleEntity> {};

}  // namespace io::Tarnwick::EntitySystem

enum class DestructibleSize { Small, Medium, Large, VeryLarge };

/// Marks a prop that can be knocked over.
class DestructibleEntity final : public io::Tarnwick::EntitySystem::Entity<DestructibleEntity> {
public:
    DestructibleSize size = DestructibleSize::Small;
};
