#include "game/core/entities/entity_reference.hpp"

namespace io::Tarnwick::EntityReferenceSystem {
namespace {

PerRun<std::map<EntityId, EntityReferenceData>> records;

EntityReferenceData* RecordOf(const EntityId& id) {
    const auto found = records->find(id);
    return found != records->end() ? &found->second : nullptr;
}

/// For an id without a record: gives every entity in the scenes one, and looks again.
EntityReferenceData* RegisterAllAndFind(const EntityId& id) {
    for (const Ref<EntityBase>& entity : FindAll<EntityBase>()) EntityReferenceManager::RegisterEntity(*entity);
    EntityReferenceData* const record = RecordOf(id);
    if (record == nullptr) Log::Error("Trying to find an object with entity id That doesn't Exist");
    return record;
}

}  // namespace

bool EntityReferenceManager::RegisterEntity(EntityBase& entity) {
    return records->emplace(entity.id, EntityReferenceData{entity}).second;
}

bool EntityReferenceManager::AddReferenceToEntity(const EntityId& id, Ref<Component> component) {
    EntityReferenceData* const record = RecordOf(id);
    if (record != nullptr) record->References.Add(component);
    return record != nullptr;
}

void EntityReferenceManager::PrintAll() {
    for (const auto& [id, record] : *records) Log::Info("REGISTERED:{}", id.ToString());
}

Ref<Component> EntityReferenceManager::FindReference(const EntityId& id, const std::type_info& type,
                                                     FunctionRef<Ref<Component>(const SceneObject&)> search) {
    EntityReferenceData* record = RecordOf(id);
    if (record == nullptr) record = RegisterAllAndFind(id);
    if (record == nullptr) return nullptr;

    for (const Ref<Component>& reference : record->References) {
        const Component* const known = reference.Get();
        if (known != nullptr && typeid(*known) == type) return reference;
    }
    const Ref<Component> found = record->entity ? search(record->entity->Owner()) : nullptr;
    if (!found) {
        Log::Info("Couldn't Find Reference");
    } else if (!record->References.Contains(found)) {
        record->References.Add(found);
    }
    return found;
}

void EntityReferenceRegister::AddComponentToReference(Ref<Component> component) {
    if (!components.Contains(component)) components.Add(component);
}

void EntityReferenceRegister::OnCreate() {
    const Ref<EntityBase> entity = EntitySystem::EntitySingleton::Get(id);
    if (!entity) return;
    EntityReferenceManager::RegisterEntity(*entity);
    for (const Ref<Component>& component : components) EntityReferenceManager::AddReferenceToEntity(id, component);
}

}  // namespace io::Tarnwick::EntityReferenceSystem
