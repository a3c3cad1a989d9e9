/*
 * Turns a folder of JSON files into live assets and hands them to the asset store, which owns
 * them. RegisterType must have filled the type table before LoadContent runs. The loader keeps one
 * File record per path and carries it through its passes, each relying on what the one before left
 * there. Text references are looked up in the store, while objects written in place become inner
 * assets of the file. A failure in a pass ends the load with an exception that names the file.
 */
#include "engine/assets/content.hpp"

#include "engine/core/per_run.hpp"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace assets {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kExtension = ".json";
constexpr std::string_view kTypeKey = "$type";
constexpr std::string_view kBaseKey = "$base";
constexpr std::string_view kAddressKey = "$address";
/// A longer chain of bases is taken for a circle.
constexpr int kMaxBaseDepth = 16;

// Keyed by class name without namespace, so of two classes with the same short name the one
// registered later stays. std::less<> lets find take a string_view.
PerRun<std::map<std::string, AssetType, std::less<>>> types;

std::string ShortName(const std::type_info& type) {
    const std::string name = TypeName(type);
    // "game::Gate" gives "Gate"; without a colon, npos + 1 wraps to 0 and the whole name stays.
    return name.substr(name.find_last_of(':') + 1);
}

const AssetType& TypeNamed(std::string_view name) {
    const auto found = types->find(name);
    if (found == types->end()) throw DataError(fmt::format("{}: there is no asset type \"{}\"", kTypeKey, name));
    return found->second;
}

std::string ReadFile(const fs::path& path) {
    const std::ifstream file(path);
    if (!file) throw DataError("cannot be read");
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

/// Loads in passes, so that any file can refer to any other: parse all, make all, fill all, finish all.
class ContentLoader {
public:
    explicit ContentLoader(fs::path contentFolder) : folder(std::move(contentFolder)) {}

    void Load() {
        ListFiles();
        ForEachFile(&ContentLoader::Parse);
        // Needs all files parsed, since a base may be any of them.
        ForEachFile(&ContentLoader::Make);
        // Needs all assets made, so that a text reference finds its target even if that file is
        // filled later.
        ForEachFile(&ContentLoader::Fill);
        ForEachFile(&ContentLoader::Finish);
    }

private:
    struct InnerAsset {
        DataAsset* asset;
        std::string key;
    };

    struct File {
        std::string path;
        // As written, without the base's keys; WithBase and the address check in Make need it in
        // this form.
        Json json;
        Json jsonWithBase;
        const AssetType* type = nullptr;
        DataAsset* asset = nullptr;
        std::vector<InnerAsset> innerAssets;
    };

    void ListFiles() {
        if (!fs::is_directory(folder)) throw DataError(fmt::format("{}: there is no such folder", folder.string()));
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.path().extension() != kExtension) continue;
            const std::string path = entry.path().lexically_relative(folder).replace_extension().generic_string();
            files[path].path = path;
        }
    }

    fs::path Location(const File& file) const { return folder / (file.path + std::string(kExtension)); }

    void ForEachFile(void (ContentLoader::*pass)(File&)) {
        // std::map walks the paths in order, which fixes the serial numbers and the order of
        // OnLoaded.
        for (auto& [path, file] : files) {
            try {
                (this->*pass)(file);
            } catch (const std::exception& error) {
                throw DataError(fmt::format("{}: {}", Location(file).string(), error.what()));
            }
        }
    }

    void Parse(File& file) { file.json = Json::Parse(ReadFile(Location(file))); }

    /// The object with the keys that it takes over from its base file, and from that one's.
    Json WithBase(const Json& object, int depth = 0) const {
        Json whole = object;
        if (const Json* base = object.Find(kBaseKey)) {
            const auto found = files.find(base->AsText());
            if (found == files.end()) throw DataError(fmt::format("{}: there is no \"{}\"", kBaseKey, base->AsText()));
            // depth counts the bases already followed: sixteen in a chain load, and a seventeenth
            // throws. Without this, a file that is its own base would recurse without end.
            if (depth == kMaxBaseDepth) throw DataError(fmt::format("{}: the bases form a circle", kBaseKey));
            whole.FillFrom(WithBase(found->second.json, depth + 1));
        }
        return whole;
    }

    static DataAsset& NewAsset(const AssetType& type, std::string path) {
        std::unique_ptr<DataAsset> asset = type.make();
        DataAsset& made = *asset;
        Adopt(std::move(asset), std::move(path));
        return made;
    }

    void Make(File& file) {
        file.jsonWithBase = WithBase(file.json);
        file.type = &TypeNamed(file.jsonWithBase[kTypeKey].AsText());
        file.asset = &NewAsset(*file.type, file.path);
        // Read from file.json, because an address inherited through jsonWithBase would be claimed
        // by both the base and the file built on it.
        if (const Json* address = file.json.Find(kAddressKey)) {
            const std::string& text = address->AsText();
            // Find sees the paths and addresses of assets made so far, and files also has the
            // paths still to come. AddAddress itself would replace an entry without a word.
            if (Find(text) || files.contains(text)) throw DataError(fmt::format("{}: it is taken", kAddressKey));
            AddAddress(*file.asset, text);
        }
    }

    void Fill(File& file) {
        RecordReader reader(DataSource::Content, std::bind_front(&ContentLoader::Resolve, this, std::ref(file)));
        reader.Locating([&] { file.type->read(*file.asset, file.jsonWithBase, reader); });
    }

    DataAsset& Resolve(File& file, const Json& json, const std::type_info& wanted, RecordReader& reader) const {
        if (json.IsText()) {
            const Ref<DataAsset> asset = Find(json.AsText());
            if (!asset) throw DataError(fmt::format("there is no asset \"{}\"", json.AsText()));
            return *asset;
        }
        const Json whole = WithBase(json);
        const Json* typeName = whole.Find(kTypeKey);
        // Without a "$type" of its own or from its base, the object takes the class that the field
        // asks for.
        const AssetType& type = TypeNamed(typeName != nullptr ? typeName->AsText() : ShortName(wanted));
        DataAsset& asset = NewAsset(type, fmt::format("{}:{}", file.path, reader.CurrentKey()));
        type.read(asset, whole, reader);
        // Added after its read, so assets nested deeper are already in the list and Finish reaches
        // them first.
        file.innerAssets.push_back({&asset, reader.CurrentKey()});
        return asset;
    }

    void Finish(File& file) {
        for (const InnerAsset& inner : file.innerAssets) {
            try {
                inner.asset->OnLoaded();
            } catch (const DataError& error) {
                // Inner key "parts[1]" and error "width: too small" give "parts[1].width: too
                // small".
                throw DataError(fmt::format("{}.{}", inner.key, error.what()));
            }
        }
        file.asset->OnLoaded();
    }

    fs::path folder;
    std::map<std::string, File> files;
};

}  // namespace

void RegisterType(const AssetType& type) { (*types)[ShortName(*type.type)] = type; }

void LoadContent(const std::string& folder) { ContentLoader(folder).Load(); }

}  // namespace assets
