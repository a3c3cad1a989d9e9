#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

/// Writes compact JSON straight into a text. Whatever it is given, the result parses again: NaN is written as 0,
/// an infinity as the largest finite number, and a byte that is not UTF-8 as the replacement character.
class JsonWriter {
public:
    /// Room for that many bytes from the start, which spares growing the text step by step.
    void Reserve(std::size_t bytes) { out.reserve(bytes); }

    void BeginObject() { Begin('{'); }
    void EndObject() { End('}'); }
    void BeginArray() { Begin('['); }
    void EndArray() { End(']'); }
    /// Written as it stands, so it must need no escaping.
    void Key(std::string_view key);

    void Bool(bool value);
    void Integer(std::int64_t value);
    /// With the fewest digits that read back as the same number.
    void Number(float value);
    void Number(double value);
    void Text(std::string_view value);

    std::string Take() { return std::move(out); }

private:
    void Begin(char bracket);
    void End(char bracket);
    void Separate();

    std::string out;
    bool afterValue = false;
};
