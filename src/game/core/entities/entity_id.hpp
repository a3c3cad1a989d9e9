#pragma once

#include <string>

namespace io::Tarnwick::EntitySystem {

/// A text that names one entity. Ids are equal, hashed and ordered as their texts are.
class EntityId {
public:
    /// An empty text is replaced by a new GUID.
    explicit EntityId(std::string text = {}) : id(text.empty() ? GenerateRandomId() : std::move(text)) {}

    /// 36 characters: lower-case hexadecimal digits in groups of 8, 4, 4, 4 and 12.
    static std::string GenerateRandomId();

    const std::string& ToString() const { return id; }
    void Generate() { id = GenerateRandomId(); }
    void setId(std::string text) { id = std::move(text); }

    auto operator<=>(const EntityId&) const = default;
    size_t GetHashCode() const { return std::hash<std::string>()(id); }

private:
    std::string id;
};

}  // namespace io::Tarnwick::EntitySystem
