/*
 * Parses JSON text into a tree of Json values and gives checked access to it. The nlohmann parser
 * sends events to JsonTreeBuilder, which appends each value to the innermost open container and
 * remembers a key until its value arrives. The accessors throw a DataError that names both kinds
 * when a value is of the wrong one, so callers can read without testing first.
 */
#include "engine/assets/json.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <limits>

namespace {

/// Trees are walked and freed recursively, so a hostile text must not choose their depth.
constexpr std::size_t kMaxDepth = 64;
constexpr auto kMaxInteger = std::numeric_limits<std::int64_t>::max();
constexpr auto kMinInteger = std::numeric_limits<std::int64_t>::min();

const char* Describe(Json::Kind kind) {
    // In the order of Json::Kind, whose value is the index.
    static constexpr std::array kNames{"null",   "true or false", "a whole number", "a number",
                                       "a text", "a list",        "an object"};
    return kNames.at(static_cast<std::size_t>(kind));
}

}  // namespace

/// Receives the parser's events and grows a Json tree from them.
class JsonTreeBuilder final : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit JsonTreeBuilder(Json& root) : root(root) {}

    bool null() override {
        Add(Json::Kind::Null);
        return true;
    }
    bool boolean(bool value) override {
        Add(Json::Kind::Bool).integer = value ? 1 : 0;
        return true;
    }
    bool number_integer(std::int64_t value) override {
        Add(Json::Kind::Integer).integer = value;
        return true;
    }
    bool number_unsigned(std::uint64_t value) override {
        // Above the int64 range the value is kept as a rounded double instead of wrapping to a
        // negative number.
        if (value > kMaxInteger) return number_float(static_cast<double>(value), {});
        return number_integer(static_cast<std::int64_t>(value));
    }
    bool number_float(double value, const std::string&) override {
        Add(Json::Kind::Real).real = value;
        return true;
    }
    bool string(std::string& value) override {
        Add(Json::Kind::Text).text = value;
        return true;
    }
    bool key(std::string& value) override {
        nextKey = value;
        return true;
    }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Json::Kind::Object); }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Json::Kind::Array); }
    bool end_array() override { return Close(); }

    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override {
        // The parser's message starts with an id in brackets that means nothing to the reader.
        const std::string message = error.what();
        // Cuts after the first space; without one, npos + 1 is 0 and the message stays whole.
        throw DataError(message.substr(message.find(' ') + 1));
    }

private:
    Json& Add(Json::Kind kind) {
        // Growing children may move closed siblings but no open container: an open one is the last
        // child of its parent, which gets no further child until it closes. The pointers in open
        // rely on this.
        Json& value = open.empty() ? root : open.back()->children.emplace_back();
        value.kind = kind;
        // Emptied here, so that list items, which have no key event, do not inherit the last key.
        value.key = std::exchange(nextKey, {});
        return value;
    }
    bool Open(Json::Kind kind) {
        // 64 open containers are allowed; the next one throws before it is added.
        if (open.size() == kMaxDepth) throw DataError("nested too deeply");
        open.push_back(&Add(kind));
        return true;
    }
    bool Close() {
        open.pop_back();
        return true;
    }

    Json& root;
    std::vector<Json*> open;
    std::string nextKey;
};

Json Json::Parse(std::string_view text) {
    Json root;
    JsonTreeBuilder builder(root);
    nlohmann::json::sax_parse(text, &builder);
    return root;
}

void Json::Expect(Kind wanted) const {
    if (kind != wanted) throw DataError(fmt::format("expected {}, found {}", Describe(wanted), Describe(kind)));
}

bool Json::AsBool() const {
    Expect(Kind::Bool);
    return integer != 0;
}

std::int64_t Json::AsInteger() const {
    if (kind == Kind::Real && real == std::trunc(real)) {
        // The test needs >=, as kMaxInteger rounds up to 2^63 as a double, which the cast below
        // could not hold. 3.0 gives 3, while 2.5 falls through to Expect and throws.
        if (real >= static_cast<double>(kMaxInteger)) return kMaxInteger;
        if (real <= static_cast<double>(kMinInteger)) return kMinInteger;
        return static_cast<std::int64_t>(real);
    }
    Expect(Kind::Integer);
    return integer;
}

double Json::AsNumber() const {
    if (kind == Kind::Integer) return static_cast<double>(integer);
    Expect(Kind::Real);
    return real;
}

const std::string& Json::AsText() const {
    Expect(Kind::Text);
    return text;
}

const std::vector<Json>& Json::Items() const {
    Expect(Kind::Array);
    return children;
}

const std::vector<Json>& Json::Members() const {
    Expect(Kind::Object);
    return children;
}

const Json* Json::Find(std::string_view memberKey) const {
    for (const Json& member : Members()) {
        // The first of repeated keys wins; RejectUnknownKeys uses this to spot the others.
        if (member.key == memberKey) return &member;
    }
    return nullptr;
}

const Json& Json::operator[](std::string_view memberKey) const {
    const Json* member = Find(memberKey);
    if (member == nullptr) throw DataError(fmt::format("the key \"{}\" is missing", memberKey));
    return *member;
}

void Json::FillFrom(const Json& defaults) {
    for (const Json& member : defaults.Members()) {
        // Compares keys only, so a nested object that is present is kept whole and not merged:
        // {"a":1} filled from {"a":2,"b":3} becomes {"a":1,"b":3}.
        if (Find(member.key) == nullptr) children.push_back(member);
    }
}
