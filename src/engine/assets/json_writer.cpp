/*
 * Appends JSON to one string as the calls come in, with a single flag, afterValue, to decide where
 * commas go. Keys and values pass through Separate before their own text; floating-point numbers
 * are made finite and texts escaped on the way. Nesting is not tracked, so the caller must match
 * each Begin with its End and write one value after each Key.
 */
#include "engine/assets/json_writer.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

template <class T>
void AppendNumber(std::string& out, T value) {
    // Enough for the longest results: 20 characters for an int64, 24 for a double.
    std::array<char, 32> digits;
    out.append(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr);
}

template <class T>
T Finite(T value) {
    // Tested first, as std::clamp leaves NaN unchanged. to_chars would write nan or inf, which
    // JSON does not have.
    if (std::isnan(value)) return 0;
    return std::clamp(value, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max());
}

bool IsPlain(unsigned char byte) { return byte >= ' ' && byte < 0x80 && byte != '"' && byte != '\\'; }

/// The length of the well-formed multi-byte UTF-8 sequence that starts the text, or 0.
std::size_t SequenceLength(std::string_view text) {
    struct Form {
        unsigned char firstLead, lastLead, lowestSecond, highestSecond;
        std::size_t length;
    };
    // The limits on the second byte rule out overlong forms, surrogates and code points past U+10FFFF.
    static constexpr Form kForms[] = {{0xC2, 0xDF, 0x80, 0xBF, 2}, {0xE0, 0xE0, 0xA0, 0xBF, 3},
                                      {0xE1, 0xEC, 0x80, 0xBF, 3}, {0xED, 0xED, 0x80, 0x9F, 3},
                                      {0xEE, 0xEF, 0x80, 0xBF, 3}, {0xF0, 0xF0, 0x90, 0xBF, 4},
                                      {0xF1, 0xF3, 0x80, 0xBF, 4}, {0xF4, 0xF4, 0x80, 0x8F, 4}};
    const auto within = [text](std::size_t index, unsigned char low, unsigned char high) {
        if (index >= text.size()) return false;
        const auto byte = static_cast<unsigned char>(text[index]);
        return byte >= low && byte <= high;
    };
    for (const Form& form : kForms) {
        // No lead byte is in two rows, so once a row matches, a bad later byte settles it: C3 A9
        // gives 2, E2 82 at the end of the text gives 0.
        if (!within(0, form.firstLead, form.lastLead) || !within(1, form.lowestSecond, form.highestSecond)) continue;
        for (std::size_t index = 2; index < form.length; ++index) {
            if (!within(index, 0x80, 0xBF)) return 0;
        }
        return form.length;
    }
    return 0;
}

/// Appends the character that starts the text and is not plain. Returns the number of bytes that it took.
std::size_t AppendSpecial(std::string& out, std::string_view text) {
    if (const std::size_t length = SequenceLength(text)) {
        out += text.substr(0, length);
        return length;
    }
    const auto byte = static_cast<unsigned char>(text.front());
    if (byte == '"' || byte == '\\') {
        out += '\\';
        out += text.front();
    } else {
        constexpr unsigned kReplacementCharacter = 0xFFFD;
        out += fmt::format("\\u{:04x}", byte < ' ' ? byte : kReplacementCharacter);
    }
    return 1;
}

}  // namespace

void JsonWriter::Separate() {
    if (afterValue) out += ',';
    // Begin and Key clear this again, so the first item and a key's value get no comma.
    afterValue = true;
}

void JsonWriter::Begin(char bracket) {
    Separate();
    out += bracket;
    afterValue = false;
}

void JsonWriter::End(char bracket) {
    out += bracket;
    // Also covers an empty container, where nothing inside has set the flag.
    afterValue = true;
}

void JsonWriter::Key(std::string_view key) {
    Separate();
    out += '"';
    out += key;
    out += "\":";
    afterValue = false;
}

void JsonWriter::Bool(bool value) {
    Separate();
    out += value ? "true" : "false";
}

void JsonWriter::Integer(std::int64_t value) {
    Separate();
    AppendNumber(out, value);
}

void JsonWriter::Number(float value) {
    Separate();
    AppendNumber(out, Finite(value));
}

void JsonWriter::Number(double value) {
    Separate();
    AppendNumber(out, Finite(value));
}

void JsonWriter::Text(std::string_view value) {
    Separate();
    out += '"';
    while (!value.empty()) {
        std::size_t plain = 0;
        while (plain < value.size() && IsPlain(static_cast<unsigned char>(value[plain]))) ++plain;
        out.append(value.data(), plain);
        value.remove_prefix(plain);
        // Takes at least one byte, so the loop ends.
        if (!value.empty()) value.remove_prefix(AppendSpecial(out, value));
    }
    out += '"';
}
