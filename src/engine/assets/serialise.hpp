#pragma once

// Reads and writes records through their field lists. Only the few files that load or store include this.

#include "engine/assets/data_asset.hpp"
#include "engine/assets/enum_name.hpp"
#include "engine/assets/json.hpp"
#include "engine/assets/json_writer.hpp"
#include "engine/assets/shared.hpp"
#include "engine/core/color.hpp"
#include "engine/core/curve.hpp"

#include <concepts>
#include <optional>
#include <span>

class Template;

/// Where a text comes from decides how strictly it is read.
enum class DataSource {
    /// Unknown keys, values out of range and broken references are errors.
    Content,
    /// Unknown keys and references to assets are skipped, and values are brought into range.
    Save,
};

template <class T>
concept Record = requires(T& record, void (&visitor)(...)) {
    record.VisitFields(visitor);
};

/// Fills values from JSON. A key that the text lacks, or gives as null, leaves its field as it is.
class RecordReader {
public:
    /// Finds or makes the asset that a field of that class refers to.
    using AssetResolver = std::function<DataAsset&(const Json&, const std::type_info& wanted, RecordReader&)>;

    explicit RecordReader(DataSource dataSource, AssetResolver resolver = {})
        : source(dataSource), resolveAsset(std::move(resolver)) {}

    /// Runs `reading`, and puts the key that it failed at before the message of a DataError.
    void Locating(FunctionRef<void()> reading);
    /// The way from the outermost value to the one being read, as in "cars[2].price".
    const std::string& CurrentKey() const { return key; }

    void Read(const Json& json, bool& value) { value = json.AsBool(); }
    void Read(const Json& json, std::string& value) { value = json.AsText(); }
    void Read(const Json& json, int64_t& value) { value = json.AsInteger(); }
    void Read(const Json& json, double& value) { value = json.AsNumber(); }
    void Read(const Json& json, int& value);
    void Read(const Json& json, float& value);
    void Read(const Json& json, Vec2& value);
    void Read(const Json& json, Vec3& value);
    /// "#RRGGBB", "#RRGGBBAA", or an object with the keys r, g, b and a.
    void Read(const Json& json, Color& value);
    /// A list of [time, value] joined by straight lines, or of [time, value, inTangent, outTangent].
    void Read(const Json& json, Curve& value);
    /// By its registered name.
    void Read(const Json& json, Template& value);

    /// By the member's name or number.
    template <class T>
        requires std::is_enum_v<T>
    void Read(const Json& json, T& value) {
        if (const auto member = ReadEnum(json, enum_names::kAll<T>)) value = static_cast<T>(*member);
    }

    template <class T>
    void Read(const Json& json, List<T>& list) {
        list.Clear();
        for (const Json& element : json.Items()) {
            const size_t outerLength = EnterItem(list.Count());
            T item{};
            Read(element, item);
            list.Add(std::move(item));
            key.resize(outerLength);
        }
    }

    template <class T>
    void Read(const Json& json, Shared<T>& record) {
        record = Shared<T>::Make();
        Read(json, *record);
    }

    /// A data asset: by its path, or written out in place.
    template <class T>
    void Read(const Json& json, Ref<T>& asset) {
        if (source == DataSource::Save) return;
        DataAsset& found = resolveAsset(json, typeid(T), *this);
        asset = dynamic_cast<T*>(&found);
        if (!asset) ThrowWrongAsset(found, typeid(T));
    }

    template <Record T>
    void Read(const Json& json, T& record) {
        Fields fields{*this, json, {}};
        record.VisitFields(fields);
        RejectUnknownKeys(json, fields.known);
    }

private:
    /// Visits the field list of one record.
    struct Fields {
        RecordReader& reader;
        const Json& object;
        std::vector<std::string_view> known;

        void operator()(const std::vector<std::string_view>& names, auto&&... fields) {
            known.insert(known.end(), names.begin(), names.end());
            const std::string_view* name = names.data();
            (reader.VisitField(object, *name++, fields), ...);
        }
    };

    template <class T>
    [[gnu::noinline]] void VisitField(const Json& object, std::string_view name, T& field) {
        const Json* json = object.Find(name);
        const size_t outerLength = EnterKey(name);
        ReadField(json != nullptr && !json->IsNull() ? json : nullptr, field);
        key.resize(outerLength);
    }

    template <class T>
    void ReadField(const Json* json, T& field) {
        if (json != nullptr) Read(*json, field);
    }

    template <class T>
    void ReadField(const Json* json, field_rules::InRange<T>& field) {
        ReadField(json, field.value);
        field.value = static_cast<T>(Limit(field.value, field.low, field.high));
    }

    template <class T>
    void ReadField(const Json* json, field_rules::Required<T>& field) {
        ReadField(json, field.value);
        CheckGiven(json);
    }

    template <class T>
    void ReadField(const Json* json, field_rules::ContentOnly<T>& field) {
        if (source == DataSource::Content) ReadField(json, field.value);
    }

    size_t EnterKey(std::string_view name);
    size_t EnterItem(int index);
    /// The value brought into the range; in content, a value outside it throws.
    double Limit(double value, double low, double high) const;
    void CheckGiven(const Json* json) const;
    void RejectUnknownKeys(const Json& object, std::span<const std::string_view> known);
    std::optional<int> ReadEnum(const Json& json, std::span<const std::string_view> names) const;
    void ReadFloats(const Json& json, std::initializer_list<float*> parts);
    [[noreturn]] static void ThrowWrongAsset(const DataAsset& found, const std::type_info& wanted);

    DataSource source;
    AssetResolver resolveAsset;
    std::string key;
};

/// Writes values as JSON, records with their keys in the order of their field lists.
class RecordWriter {
public:
    void Write(bool value) { json.Bool(value); }
    void Write(int value) { json.Integer(value); }
    void Write(int64_t value) { json.Integer(value); }
    void Write(float value) { json.Number(value); }
    void Write(double value) { json.Number(value); }
    void Write(const std::string& value) { json.Text(value); }
    void Write(const Vec2& value) { Write(List<float>{value.x, value.y}); }
    void Write(const Vec3& value) { Write(List<float>{value.x, value.y, value.z}); }
    void Write(const Color& value);

    template <class T>
        requires std::is_enum_v<T>
    void Write(T value) { json.Integer(static_cast<int64_t>(value)); }

    template <class T>
    void Write(const List<T>& list) {
        json.BeginArray();
        for (const T& item : list) Write(item);
        json.EndArray();
    }

    template <class T>
    void Write(const Shared<T>& record) {
        Write(*record);
    }

    /// As a number that means nothing in another run.
    template <class T>
    void Write(const Ref<T>& asset) {
        WriteAsset(asset.Get());
    }

    template <Record T>
    void Write(const T& record) {
        json.BeginObject();
        // One list serves both directions, so it is not const.
        const_cast<T&>(record).VisitFields(*this);
        json.EndObject();
    }

    void operator()(const std::vector<std::string_view>& names, const auto&... fields) {
        const std::string_view* name = names.data();
        (WriteField(*name++, fields), ...);
    }

    std::string Take() { return json.Take(); }
    void Reserve(std::size_t bytes) { json.Reserve(bytes); }

private:
    template <class T>
    void WriteField(std::string_view name, const T& field) {
        json.Key(name);
        Write(field);
    }
    template <class T>
    void WriteField(std::string_view name, const field_rules::InRange<T>& field) {
        WriteField(name, field.value);
    }
    template <class T>
    void WriteField(std::string_view name, const field_rules::Required<T>& field) {
        WriteField(name, field.value);
    }
    template <class T>
    void WriteField(std::string_view, const field_rules::ContentOnly<T>&) {}

    void WriteAsset(const DataAsset* asset);

    JsonWriter json;
};

template <class T>
std::string ToJson(const T& value) {
    // Not PerRun: a hint of size, which no run can tell from another. Each type's texts are much the same length from
    // one time to the next, such as a save's.
    static thread_local std::size_t lastLength = 0;
    RecordWriter writer;
    writer.Reserve(lastLength + lastLength / 8);
    writer.Write(value);
    std::string text = writer.Take();
    lastLength = text.size();
    return text;
}

/// A new T with the fields that the text gives. Throws a DataError when it is malformed or a value has the wrong type.
template <class T>
T FromJson(std::string_view text) {
    T value{};
    RecordReader reader(DataSource::Save);
    reader.Locating([&] { reader.Read(Json::Parse(text), value); });
    return value;
}
