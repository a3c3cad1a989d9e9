/*
 * Builds a 16-bit stereo WAV in memory, header first and then the samples, and writes it to disk
 * in one go.
 */
#include "engine/audio/audio.hpp"

#include <fstream>
#include <stdexcept>

namespace audio {
namespace {

constexpr uint16_t kChannels = 2;
constexpr uint16_t kBytesPerFrame = kChannels * sizeof(int16_t);
constexpr uint16_t kBitsPerSample = 16;
constexpr uint16_t kPlainPcm = 1;
constexpr uint32_t kFormatSize = 16;
// 12 bytes up to the format fields, 16 of fields, and 8 for the data chunk's name and size.
constexpr uint32_t kHeaderRest = 36;  // Bytes of the header after its size field.

/// Low byte first.
template <class... Numbers>
void Append(std::string& bytes, Numbers... numbers) {
    // The argument's type decides how many bytes go out, so a field of another width would shift
    // all that follow. An int16_t of -2 becomes FE FF.
    const auto appendOne = [&bytes](auto number) {
        for (size_t i = 0; i < sizeof(number); ++i) bytes.push_back(static_cast<char>(number >> (8 * i)));
    };
    (appendOne(numbers), ...);
}

}  // namespace

void WriteWav(const std::string& path, std::span<const int16_t> stereo) {
    const auto dataSize = static_cast<uint32_t>(stereo.size_bytes());
    std::string bytes = "RIFF";
    Append(bytes, kHeaderRest + dataSize);
    bytes += "WAVEfmt ";
    Append(bytes, kFormatSize, kPlainPcm, kChannels, uint32_t{kSampleRate}, uint32_t{kSampleRate * kBytesPerFrame},
           kBytesPerFrame, kBitsPerSample);
    bytes += "data";
    Append(bytes, dataSize);
    for (const int16_t sample : stereo) Append(bytes, sample);

    std::ofstream file(path, std::ios::binary);
    file << bytes;
    // Closing flushes what is still buffered, so the check below also catches a write that fails
    // at the very end.
    file.close();
    if (!file) throw std::runtime_error("Cannot write " + path);
}

}  // namespace audio
