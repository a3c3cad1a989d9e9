#pragma once

#include "engine/core/list.hpp"
#include "game/core/entities/entity_id.hpp"

#include <memory>

namespace io::Tarnwick::EntitySystem {

/// The base of a record about one entity.
struct EntityData {
    EntityId id;

    bool operator==(const EntityData&) const = default;
};

/// Records by entity. They keep their addresses as the list grows.
template <std::derived_from<EntityData> T>
class EntityDataContainer {
public:
    List<std::unique_ptr<T>> entityDataList;

    virtual ~EntityDataContainer() = default;

    virtual List<T*> GetOwnedEntities() = 0;
    virtual int GetNumberOfOwnedEntities() = 0;

    /// Null when there is none.
    virtual T* GetEntityData(const EntityId& id) {
        const auto* found = entityDataList.Find([&id](const auto& data) { return data->id == id; });
        return found != nullptr ? found->get() : nullptr;
    }

    /// Adds one when there is none.
    virtual T& GenerateEntityData(const EntityId& id) {
        if (T* existing = GetEntityData(id)) return *existing;
        T& added = *entityDataList.Add(std::make_unique<T>());
        added.id = id;
        return added;
    }
};

}  // namespace io::Tarnwick::EntitySystem
