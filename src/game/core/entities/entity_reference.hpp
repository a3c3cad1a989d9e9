#pragma once

#include "game/core/entities/entity.hpp"

namespace io::Tarnwick::EntityReferenceSystem {

using EntitySystem::EntityBase;
using EntitySystem::EntityId;

struct EntityReferenceData {
    Ref<EntityBase> entity;
    List<Ref<Component>> References;
};

/// Remembers an entity's components, so that code which holds only its id can reach them.
class EntityReferenceManager {
public:
    /// False when the id has a record already. A record is never removed.
    static bool RegisterEntity(EntityBase& entity);
    /// False when the id has no record.
    static bool AddReferenceToEntity(const EntityId& id, Ref<Component> component);
    static void PrintAll();

    /// The remembered component of exactly that class, or else the first T on the entity's object or below it.
    template <class T>
    static Ref<T> GetReference(const EntityId& id) {
        const auto search = [](const SceneObject& object) -> Ref<Component> { return object.GetInChildren<T>(); };
        return FindReference(id, typeid(T), search).template As<T>();
    }

private:
    static Ref<Component> FindReference(const EntityId& id, const std::type_info& type,
                                        FunctionRef<Ref<Component>(const SceneObject&)> search);
};

/// As it is created, hands its components to the entity with that id, if that one has registered by then.
class EntityReferenceRegister final : public Component {
public:
    EntityId id;
    List<Ref<Component>> components;

    void AddComponentToReference(Ref<Component> component);

private:
    void OnCreate() override;
};

}  // namespace io::Tarnwick::EntityReferenceSystem
