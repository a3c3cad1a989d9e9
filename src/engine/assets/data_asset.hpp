#pragma once

#include "engine/assets/fields.hpp"
#include "engine/core/list.hpp"
#include "engine/core/object.hpp"

#include <functional>
#include <memory>
#include <string>

/// Data that is authored in content/: shared, mutable, loaded for the whole run and never written back.
/// A subclass lists its fields with FIELDS. Others refer to it with a Ref.
class DataAsset : public Object {
public:
    /// Its path below content/ without ".json"; for one written inside another, that one's path and the key.
    const std::string& Path() const { return path; }
    /// Tells it from the other assets of this run; from 1.
    int Serial() const { return serial; }
    std::string Describe() const override;

    /// Runs once, after the fields of all assets have been read: inner assets before outer ones, files in the order
    /// of their paths. For derived values, and for checks that span fields.
    virtual void OnLoaded() {}

protected:
    /// Stops the start with this asset's file, that key and that reason.
    [[noreturn]] static void Reject(std::string_view key, std::string_view reason);

    /// Rejects `items` if two of them give the same text for `idOf`.
    template <class Items, class IdOf>
    static void RejectDuplicates(std::string_view key, const Items& items, IdOf idOf) {
        List<std::string> seen;
        for (const auto& item : items) {
            const std::string id = std::invoke(idOf, item);
            if (seen.Contains(id)) Reject(key, "\"" + id + "\" is there twice");
            seen.Add(id);
        }
    }

private:
    friend class AssetStore;

    std::string path;
    int serial = 0;
};

namespace assets {

/// Loads every .json file below `folder` as one asset; its types and the templates that it names must be registered.
/// Throws a DataError with the file, the key and the reason of the first fault.
void LoadContent(const std::string& folder);

/// By its path, or by the "$address" that its file gives. Empty when there is none.
Ref<DataAsset> Find(std::string_view path);
/// Those with files of their own first, in the order of their paths.
const List<Ref<DataAsset>>& All();
/// Keeps an asset for the rest of the run.
void Adopt(std::unique_ptr<DataAsset> asset, std::string path);
/// A second path under which it is found.
void AddAddress(DataAsset& asset, std::string address);

/// Empty when there is no T at that path.
template <class T>
Ref<T> Load(std::string_view path) {
    return Find(path).As<T>();
}

template <class T>
List<Ref<T>> LoadAll() {
    List<Ref<T>> matches;
    for (const Ref<DataAsset>& asset : All()) {
        if (const Ref<T> match = asset.As<T>()) matches.Add(match);
    }
    return matches;
}

/// For types of which there is one. Empty when there is none.
template <class T>
Ref<T> LoadFirst() {
    const List<Ref<T>> matches = LoadAll<T>();
    return matches.IsEmpty() ? nullptr : matches.First();
}

/// A new asset with default fields, made by code. With a path, Load finds it.
template <class T>
T& Create(std::string path = {}) {
    auto asset = std::make_unique<T>();
    T& made = *asset;
    Adopt(std::move(asset), std::move(path));
    return made;
}

}  // namespace assets
