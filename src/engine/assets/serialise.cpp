/*
 * Converts between Json values and the basic types of a record, such as numbers, vectors, colours,
 * curves and enums. RecordReader builds up the current key as it descends, and Locating puts that
 * key in front of an error. The data source sets how strict it is: out-of-range numbers, unknown
 * enum members, missing required values and unknown keys are errors in content, while in a save
 * they are limited, reported as empty or passed over. A wrong kind of value throws in both.
 */
#include "engine/assets/serialise.hpp"

#include "engine/scene/template.hpp"

#include <fmt/format.h>

#include <charconv>

namespace {

/// Keys that start so speak to the content loader and are no fields.
constexpr char kDirectiveMark = '$';

/// A colour's JSON form.
struct Channels : Color {
    FIELDS(r, g, b, a)
};

Color ParseHexColor(std::string_view text) {
    constexpr size_t kWithoutAlpha = std::string_view("#RRGGBB").size();
    constexpr size_t kWithAlpha = std::string_view("#RRGGBBAA").size();
    const char* const end = text.data() + text.size();
    uint32_t bits = 0;
    // The length test comes first, so front() never sees an empty text. Comparing ptr with end
    // rejects a text with a character that is no hex digit.
    if ((text.size() != kWithoutAlpha && text.size() != kWithAlpha) || text.front() != '#' ||
        std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        throw DataError(fmt::format("\"{}\" is no colour of the form #RRGGBB", text));
    }
    // For "#FF800080", bits >> 8 is 0xFF8000, the RGB part, and the low byte 0x80 gives an alpha
    // of 128 / 255, about 0.5.
    return text.size() == kWithAlpha ? Color::Hex(bits >> 8, static_cast<float>(bits & 0xFFU) / 255.0f)
                                     : Color::Hex(bits);
}

// Uses lowest() and not min(), which for float is the smallest positive normal number.
template <class T>
constexpr double kLowest = std::numeric_limits<T>::lowest();
template <class T>
constexpr double kHighest = std::numeric_limits<T>::max();

}  // namespace

void RecordReader::Locating(FunctionRef<void()> reading) {
    try {
        reading();
    } catch (const DataError& error) {
        if (key.empty()) throw;
        // Empties the key as it uses it, so an outer Locating passes the finished message on
        // unchanged.
        throw DataError(fmt::format("{}: {}", std::exchange(key, {}), error.what()));
    }
}

void RecordReader::Read(const Json& json, int& value) {
    // In content 3000000000 throws; in a save it becomes 2147483647.
    value = static_cast<int>(Limit(static_cast<double>(json.AsInteger()), kLowest<int>, kHighest<int>));
}

void RecordReader::Read(const Json& json, float& value) {
    value = static_cast<float>(Limit(json.AsNumber(), kLowest<float>, kHighest<float>));
}

void RecordReader::Read(const Json& json, Vec2& value) { ReadFloats(json, {&value.x, &value.y}); }

void RecordReader::Read(const Json& json, Vec3& value) { ReadFloats(json, {&value.x, &value.y, &value.z}); }

void RecordReader::Read(const Json& json, Color& value) {
    if (json.IsText()) {
        value = ParseHexColor(json.AsText());
        return;
    }
    // Reads into a copy, so a bad colour leaves value as it was.
    Channels channels{value};
    Read(json, channels);
    value = channels;
}

void RecordReader::Read(const Json& json, Curve& value) {
    // The first key sets the form for all, and ReadFloats throws on a key of another length. Two
    // numbers mean time and value; more than two require four, with both tangents.
    const bool hasTangents = !json.Items().empty() && json.Items().front().Items().size() > 2;
    std::vector<Curve::Key> keys;
    for (const Json& item : json.Items()) {
        Curve::Key& point = keys.emplace_back();
        if (hasTangents) {
            ReadFloats(item, {&point.time, &point.value, &point.inTangent, &point.outTangent});
        } else {
            ReadFloats(item, {&point.time, &point.value});
        }
    }
    value = hasTangents ? Curve(std::move(keys)) : Curve::Linear(std::move(keys));
}

void RecordReader::Read(const Json& json, Template& value) {
    value = Template::Named(json.AsText());
    if (!value) throw DataError(fmt::format("there is no template \"{}\"", json.AsText()));
}

void RecordReader::ReadFloats(const Json& json, std::initializer_list<float*> parts) {
    // Must come before the loop, which advances item without a bound of its own.
    if (json.Items().size() != parts.size()) throw DataError(fmt::format("expected {} numbers", parts.size()));
    const Json* item = json.Items().data();
    for (float* part : parts) Read(*item++, *part);
}

std::optional<int> RecordReader::ReadEnum(const Json& json, std::span<const std::string_view> names) const {
    std::vector<std::string_view> members;
    for (int value = 0; value < std::ssize(names); ++value) {
        if (names[value].empty()) continue;
        // Takes the name or the number: for names {"Apple", "Pear"}, both "Pear" and 1 give 1. A
        // value without a name is never matched.
        if (json.IsText() ? json.AsText() == names[value] : json.AsInteger() == value) return value;
        members.push_back(names[value]);
    }
    if (source == DataSource::Save) return std::nullopt;
    throw DataError(fmt::format("expected one of {}", fmt::join(members, ", ")));
}

size_t RecordReader::EnterKey(std::string_view name) {
    // The length before the addition lets the key be cut back later: "gate" and "width" give the
    // key "gate.width" and return 4.
    const size_t outerLength = key.size();
    if (!key.empty()) key += '.';
    key += name;
    return outerLength;
}

size_t RecordReader::EnterItem(int index) {
    const size_t outerLength = key.size();
    key += fmt::format("[{}]", index);
    return outerLength;
}

double RecordReader::Limit(double value, double low, double high) const {
    if (source == DataSource::Content) {
        if (value < low) throw DataError(fmt::format("{:.10g} is below {:.10g}", value, low));
        if (value > high) throw DataError(fmt::format("{:.10g} is above {:.10g}", value, high));
    }
    return std::clamp(value, low, high);
}

void RecordReader::CheckGiven(const Json* json) const {
    if (source == DataSource::Save) return;
    if (json == nullptr) throw DataError("is required");
    if ((json->IsText() && json->AsText().empty()) || (json->IsArray() && json->Items().empty())) {
        throw DataError("must not be empty");
    }
}

void RecordReader::RejectUnknownKeys(const Json& object, std::span<const std::string_view> known) {
    if (source == DataSource::Save) return;
    for (const Json& member : object.Members()) {
        // Find returns the first member with a key, so a different address means a later
        // duplicate. That is an error even for a "$" key.
        const bool repeated = object.Find(member.Key()) != &member;
        const bool isField = std::ranges::find(known, member.Key()) != known.end();
        if (!repeated && (isField || member.Key().starts_with(kDirectiveMark))) continue;
        // Not undone before the throw, so that Locating can name the offending key.
        EnterKey(member.Key());
        throw DataError(repeated ? "is given twice" : "is no field of this record");
    }
}

void RecordReader::ThrowWrongAsset(const DataAsset& found, const std::type_info& wanted) {
    throw DataError(fmt::format("expected a {}, found {}", TypeName(wanted), found.Describe()));
}

void RecordWriter::Write(const Color& value) { Write(Channels{value}); }

void RecordWriter::WriteAsset(const DataAsset* asset) {
    json.BeginObject();
    json.Key("instanceID");
    // Serials start at 1, so 0 stands for no asset. They follow the order of adoption and hold for
    // this run only.
    json.Integer(asset != nullptr ? asset->Serial() : 0);
    json.EndObject();
}
