/*
 * Makes damaged variants of a JSON text. Spoil draws a kind of damage: four kinds need a node, so
 * the text is parsed, its nodes are numbered and a Rewriter writes it back with one of them
 * changed; the other kinds work on the raw bytes. Where the text does not parse or has no fitting
 * node, SpoilBytes steps in. Each result carries its kind, the path of the changed node if there
 * is one, and whether the text still parses.
 */
#include "support/mutator.hpp"

#include "engine/assets/json.hpp"

#include <fmt/format.h>

#include <array>
#include <optional>
#include <vector>

namespace {

// KindName indexes this by the number of the kind, so the order must follow the enumeration.
constexpr std::array<std::string_view, Mutator::kKinds> kKindNames = {"bit flip",    "truncation",    "wrong type",
                                                                      "huge number", "deleted field", "duplicated key",
                                                                      "empty",       "wrong encoding"};

// Kept as text because some fit no number type: 1e999 overflows a double, 18446744073709551616 is
// one past the largest unsigned 64-bit integer, and 2147483648 is one past the largest signed
// 32-bit one.
constexpr std::array<std::string_view, 10> kHugeNumbers = {"1e308",
                                                           "-1e308",
                                                           "1e999",
                                                           "9223372036854775807",
                                                           "-9223372036854775808",
                                                           "18446744073709551616",
                                                           "2147483648",
                                                           "-2147483649",
                                                           "4294967296",
                                                           "-0.0"};

/// One value of each kind, for a value of the wrong one.
constexpr std::array<std::pair<Json::Kind, std::string_view>, 9> kStandIns = {{{Json::Kind::Text, "\"surprise\""},
                                                                               {Json::Kind::Text, "\"\""},
                                                                               {Json::Kind::Integer, "7"},
                                                                               {Json::Kind::Real, "-2.5"},
                                                                               {Json::Kind::Bool, "true"},
                                                                               {Json::Kind::Null, "null"},
                                                                               {Json::Kind::Array, "[]"},
                                                                               {Json::Kind::Array, "[1, \"a\"]"},
                                                                               {Json::Kind::Object, "{\"x\": 1}"}}};

// Integers and reals count as one kind, so 7 is not offered in place of 2.5: a reader that takes
// either would see nothing wrong.
bool SameKind(Json::Kind a, Json::Kind b) {
    const auto numeric = [](Json::Kind kind) { return kind == Json::Kind::Integer || kind == Json::Kind::Real; };
    return a == b || (numeric(a) && numeric(b));
}

void WriteText(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            out += fmt::format("\\u{:04x}", static_cast<int>(c));
        } else {
            out += c;
        }
    }
    out += '"';
}

/// Writes a tree back as text, changing the one node whose pre-order number is `target`.
class Rewriter {
public:
    Rewriter(Mutator::Kind kind, int target, std::mt19937_64& random) : kind(kind), target(target), random(random) {}

    /// Numbers the nodes, noting which are object members and which are numbers.
    static void Survey(const Json& value, bool member, std::vector<int>& members, std::vector<int>& numbers,
                       int& count) {
        // A node takes its number before its children. In {"a": 1, "b": [2]} the root is 0, a is
        // 1, b is 2 and the 2 inside it is 3; members then holds 1 and 2, numbers 1 and 3.
        const int index = count++;
        if (member) members.push_back(index);
        if (value.GetKind() == Json::Kind::Integer || value.GetKind() == Json::Kind::Real) numbers.push_back(index);
        if (value.IsArray()) {
            for (const Json& item : value.Items()) Survey(item, false, members, numbers, count);
        } else if (value.IsObject()) {
            for (const Json& item : value.Members()) Survey(item, true, members, numbers, count);
        }
    }

    // Must number the nodes in the same order as Survey, or the change would hit another node than
    // the one chosen. The parameter at is the path so far, such as a.b[2], and is empty for the
    // root.
    void Write(const Json& value, const std::string& at) {
        const int index = counter++;
        if (index == target && (kind == Mutator::Kind::WrongType || kind == Mutator::Kind::HugeNumber)) {
            path = at;
            out += kind == Mutator::Kind::HugeNumber ? kHugeNumbers[Pick(kHugeNumbers.size())] : StandInFor(value);
            Skip(value);
            return;
        }
        switch (value.GetKind()) {
            case Json::Kind::Null: out += "null"; break;
            case Json::Kind::Bool: out += value.AsBool() ? "true" : "false"; break;
            case Json::Kind::Integer: out += std::to_string(value.AsInteger()); break;
            case Json::Kind::Real: out += fmt::format("{}", value.AsNumber()); break;
            case Json::Kind::Text: WriteText(out, value.AsText()); break;
            case Json::Kind::Array: {
                out += '[';
                int position = 0;
                for (const Json& item : value.Items()) {
                    if (position > 0) out += ',';
                    Write(item, fmt::format("{}[{}]", at, position++));
                }
                out += ']';
                break;
            }
            case Json::Kind::Object: {
                out += '{';
                bool first = true;
                for (const Json& member : value.Members()) {
                    const std::string memberPath = at.empty() ? member.Key() : at + "." + member.Key();
                    // The counter still holds the number this member is about to take. The answer
                    // is kept, because Write moves the counter on before the duplication below
                    // asks for it.
                    const bool hit = counter == target;
                    if (hit && kind == Mutator::Kind::DeletedField) {
                        path = memberPath;
                        // Write is not called for a deleted member, so its own number is counted
                        // here and Skip adds those below it.
                        ++counter;
                        Skip(member);
                        continue;
                    }
                    // The comma depends on what was written, not on the position, so deleting the
                    // first member leaves no stray comma.
                    if (!first) out += ',';
                    first = false;
                    WriteText(out, member.Key());
                    out += ':';
                    Write(member, memberPath);
                    if (hit && kind == Mutator::Kind::DuplicatedKey) {
                        // The same key again, with a value that may or may not be of the same kind.
                        path = memberPath;
                        out += ',';
                        WriteText(out, member.Key());
                        out += ':';
                        out += Pick(2) == 0 ? StandInFor(member) : std::string(kHugeNumbers[Pick(kHugeNumbers.size())]);
                    }
                }
                out += '}';
                break;
            }
        }
    }

    std::string out;
    std::string path;

private:
    // The distribution includes both ends, hence bound - 1. A bound of 0 would wrap around, so
    // there must be something to pick from.
    size_t Pick(size_t bound) { return std::uniform_int_distribution<size_t>(0, bound - 1)(random); }

    std::string StandInFor(const Json& value) {
        std::vector<std::string_view> others;
        for (const auto& [standInKind, text] : kStandIns) {
            if (!SameKind(standInKind, value.GetKind())) others.push_back(text);
        }
        return std::string(others[Pick(others.size())]);
    }

    /// Counts the nodes below one that was replaced or left out, so that the numbering stays that of the survey.
    void Skip(const Json& value) {
        if (value.IsArray()) {
            // Counts what lies below the item, then the item itself: [1, [2, 3]] adds 4. The value
            // passed in is left to the caller.
            for (const Json& item : value.Items()) Skip(item), ++counter;
        } else if (value.IsObject()) {
            for (const Json& item : value.Members()) Skip(item), ++counter;
        }
    }

    Mutator::Kind kind;
    int target;
    int counter = 0;
    std::mt19937_64& random;
};

// Only a DataError counts as a refusal; another exception goes on to the caller.
bool Parses(const std::string& text) {
    try {
        std::ignore = Json::Parse(text);
        return true;
    } catch (const DataError&) {
        return false;
    }
}

}  // namespace

std::string_view Mutator::Mutation::KindName() const { return kKindNames[static_cast<int>(kind)]; }

std::string Mutator::Mutation::Describe() const {
    // Reads like "deleted field at a.b". The path is empty for damage to the bytes and when the
    // root itself was replaced.
    return fmt::format("{}{}{}", KindName(), path.empty() ? "" : " at ", path);
}

Mutator::Mutation Mutator::Spoil(std::string_view original) {
    const auto kind = static_cast<Kind>(Below(kKinds));
    const bool treeChange = kind == Kind::WrongType || kind == Kind::HugeNumber || kind == Kind::DeletedField ||
                            kind == Kind::DuplicatedKey;
    std::optional<Json> tree;
    if (treeChange) {
        // A text that was no JSON to begin with is not an error here: the tree stays empty and the
        // bytes are spoiled instead.
        try {
            tree = Json::Parse(original);
        } catch (const DataError&) {
        }
    }
    if (tree) {
        std::vector<int> members, numbers;
        int count = 0;
        Rewriter::Survey(*tree, false, members, numbers, count);
        const std::vector<int>* places = nullptr;
        std::vector<int> all(count);
        for (int i = 0; i < count; ++i) all[i] = i;
        // Only object members can be deleted or doubled. A huge number takes the place of a number
        // if there is one, and of any node otherwise. These three lines cover the four kinds of
        // treeChange, so places is set whenever there is a tree.
        if (kind == Kind::DeletedField || kind == Kind::DuplicatedKey) places = &members;
        if (kind == Kind::HugeNumber) places = numbers.empty() ? &all : &numbers;
        if (kind == Kind::WrongType) places = &all;
        // A text such as [1, 2] has no object members, which leaves nothing to delete or double.
        if (!places->empty()) {
            Rewriter rewriter(kind, (*places)[Below(static_cast<int>(places->size()))], random);
            rewriter.Write(*tree, "");
            Mutation mutation{std::move(rewriter.out), kind, std::move(rewriter.path)};
            mutation.parses = Parses(mutation.text);
            return mutation;
        }
    }
    if (treeChange) return SpoilBytes(original);

    std::string text(original);
    switch (kind) {
        case Kind::Empty: text.clear(); break;
        case Kind::WrongEncoding:
            switch (Below(4)) {
                case 0: {
                    // UTF-16, little-endian, with its mark.
                    std::string wide = "\xFF\xFE";
                    // The braces add two characters, so the zero byte is kept where a C string
                    // would end. Widening byte by byte gives proper UTF-16 for ASCII only.
                    for (const char c : text) wide += {c, '\0'};
                    text = std::move(wide);
                    break;
                }
                case 1: text.insert(0, "\xEF\xBB\xBF"); break;
                default: {
                    // Bytes that are no UTF-8, inside a text where there is one.
                    const size_t quote =
                        text.find('"', text.empty() ? 0 : static_cast<size_t>(Below(static_cast<int>(text.size()))));
                    const std::string_view junk = Below(2) == 0 ? "\xE9t\xE9" : "\xC3\x28\xFF\xED\xA0\x80";
                    // The quote is the first one from a random place on and may open or close a
                    // string; with none after that place, the bytes go at the end.
                    text.insert(quote == std::string::npos ? text.size() : quote + 1, junk);
                    break;
                }
            }
            break;
        // Bit flips and truncations come here. SpoilBytes draws between the two again, so the kind
        // drawn above does not decide which it is.
        default: return SpoilBytes(original);
    }
    Mutation mutation{std::move(text), kind};
    mutation.parses = Parses(mutation.text);
    return mutation;
}

Mutator::Mutation Mutator::SpoilBytes(std::string_view original) {
    std::string text(original);
    Mutation mutation{{}, Below(2) == 0 ? Kind::BitFlip : Kind::Truncation};
    // An empty text has no byte to flip or cut, and Below would get a bound of 0.
    if (text.empty()) {
        mutation.kind = Kind::Empty;
    } else if (mutation.kind == Kind::BitFlip) {
        // One to four flips, each of one bit in a byte drawn anew.
        for (int flips = 1 + Below(4); flips > 0; --flips) {
            text[static_cast<size_t>(Below(static_cast<int>(text.size())))] ^= static_cast<char>(1 << Below(8));
        }
    } else {
        // The new length is at most one less than the old, so at least one byte is lost, and
        // possibly all of them.
        text.resize(static_cast<size_t>(Below(static_cast<int>(text.size()))));
    }
    mutation.text = std::move(text);
    mutation.parses = Parses(mutation.text);
    return mutation;
}
