/*
 * Splits UTF-8 into characters by counting the leading ones of each byte: none for a character of
 * one byte, one for a continuation, two to four for the start of a longer sequence.
 */
#include "engine/canvas/text/utf8.hpp"

#include <algorithm>
#include <bit>

namespace utf8 {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr int kLongestSequence = 4;
constexpr unsigned kBitsPerContinuation = 6;

/// A first byte's leading ones give the length of its sequence; a single one marks a continuation.
int LeadingOnes(char byte) { return std::countl_one(static_cast<unsigned char>(byte)); }
// 0xC3 has two leading ones, so its mask is 0x1F and its payload 3.
char32_t Payload(char byte) { return static_cast<unsigned char>(byte) & (0x7FU >> LeadingOnes(byte)); }
bool IsContinuation(char byte) { return LeadingOnes(byte) == 1; }

}  // namespace

char32_t TakeFirst(std::string_view& text) {
    const char first = text.front();
    text.remove_prefix(1);
    const int length = LeadingOnes(first);
    if (length == 1 || length > kLongestSequence) return kReplacement;

    char32_t character = Payload(first);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks a sequence stays in the text, so the next call starts with it and
        // no good character is swallowed.
        if (text.empty() || !IsContinuation(text.front())) return kReplacement;
        character = character << kBitsPerContinuation | Payload(text.front());
        text.remove_prefix(1);
    }
    return character;
}

// Takes off a whole sequence: its continuations, then its first byte.
void RemoveLast(std::string& text) {
    while (text.size() > 1 && IsContinuation(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

int CountCharacters(std::string_view text) {
    return static_cast<int>(std::ranges::count_if(text, [](char byte) { return !IsContinuation(byte); }));
}

}  // namespace utf8
