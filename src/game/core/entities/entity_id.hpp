#pragma once

#include "engine/assets/guid.hpp"

#include <compare>
#include <string>

namespace io::Tarnwick::EntitySystem {

/// A text that names one entity. Ids are equal, hashed and ordered as their texts are.
class EntityId {
public:
    /// An empty text is replaced by a new GUID.
    explicit EntityId(std::string text = {}) : id(text.empty() ? GenerateRandomId() : std::move(text)) {}

    static std::string GenerateRandomId() { return NewGuid(); }

    const std::string& ToString() const { return id; }
    void Generate() { id = GenerateRandomId(); }
    void setId(std::string text) { id = std::move(text); }

    bool operator==(const EntityId&) const = default;
    std::strong_ordering operator<=>(const EntityId& other) const { return id <=> other.id; }
    size_t GetHashCode() const { return std::hash<std::string>()(id); }

private:
    std::string id;
};

}  // namespace io::Tarnwick::EntitySystem
