/*
 * Keeps the run's assets in one store and finds them by path or address. Adopt hands over
 * ownership and enters the asset in the collections that All and Find read; AddAddress only adds
 * another entry to the table that Find uses.
 */
#include "engine/assets/data_asset.hpp"

#include "engine/assets/json.hpp"
#include "engine/core/per_run.hpp"

#include <fmt/core.h>

#include <map>

/// Owns the assets of a run.
class AssetStore {
public:
    void Add(std::unique_ptr<DataAsset> asset, std::string path) {
        // An asset without a path is listed in all but has no entry here. A path already in use
        // passes to the newer asset, while the older one stays owned.
        if (!path.empty()) byPath[path] = *asset;
        asset->path = std::move(path);
        asset->serial = all.Count() + 1;
        all.Add(*asset);
        owned.push_back(std::move(asset));
    }

    List<Ref<DataAsset>> all;
    std::map<std::string, Ref<DataAsset>, std::less<>> byPath;

private:
    std::vector<std::unique_ptr<DataAsset>> owned;
};

namespace {

PerRun<AssetStore> store;

}  // namespace

std::string DataAsset::Describe() const { return fmt::format("{} \"{}\"", Object::Describe(), path); }

void DataAsset::Reject(std::string_view key, std::string_view reason) {
    throw DataError(fmt::format("{}: {}", key, reason));
}

namespace assets {

Ref<DataAsset> Find(std::string_view path) {
    const auto found = store->byPath.find(path);
    return found != store->byPath.end() ? found->second : nullptr;
}

const List<Ref<DataAsset>>& All() { return store->all; }

void Adopt(std::unique_ptr<DataAsset> asset, std::string path) { store->Add(std::move(asset), std::move(path)); }

void AddAddress(DataAsset& asset, std::string address) { store->byPath[std::move(address)] = asset; }

}  // namespace assets
