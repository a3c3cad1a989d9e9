#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

/// Spoils a text as disks, old versions and hand edits do, the same way for the same seed.
class Mutator {
public:
    enum class Kind { BitFlip, Truncation, WrongType, HugeNumber, DeletedField, DuplicatedKey, Empty, WrongEncoding };
    static constexpr int kKinds = 8;

    struct Mutation {
        std::string text;
        Kind kind;
        /// Where a change to the JSON's tree fell, as "cars[2].carName"; empty for changes to the bytes.
        std::string path;
        /// Whether it stayed well-formed JSON.
        bool parses = false;

        std::string_view KindName() const;
        std::string Describe() const;
    };

    explicit Mutator(uint64_t seed) : random(seed) {}

    /// One mutation of `original`, of a kind picked by the seed. A tree change needs JSON; on other text, or a tree
    /// that offers no place for it, the bytes are changed instead.
    Mutation Spoil(std::string_view original);
    /// Flips bits or truncates, for binary files.
    Mutation SpoilBytes(std::string_view original);

private:
    int Below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random); }

    std::mt19937_64 random;
};
