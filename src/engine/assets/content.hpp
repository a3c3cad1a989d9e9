#pragma once

#include "engine/assets/serialise.hpp"

namespace assets {

/// How to make and fill one class of asset.
struct AssetType {
    const std::type_info* type;
    std::unique_ptr<DataAsset> (*make)();
    void (*read)(DataAsset& asset, const Json& json, RecordReader& reader);
};

void RegisterType(const AssetType& type);

/// Lets content name these classes, without their namespaces, as its "$type".
template <class... Types>
void RegisterTypes() {
    (RegisterType({&typeid(Types), []() -> std::unique_ptr<DataAsset> { return std::make_unique<Types>(); },
                   [](DataAsset& asset, const Json& json, RecordReader& reader) {
                       reader.Read(json, static_cast<Types&>(asset));
                   }}),
     ...);
}

}  // namespace assets
