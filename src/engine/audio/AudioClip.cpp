/*
 * Turns the bytes of a RIFF WAVE file into 16-bit samples, whatever width they had. `FromWav`
 * finds the format chunk, rejects what `Sample` could not convert, then finds the data chunk and
 * converts it. Chunks are views into the caller's bytes, so those must outlive the call.
 */
#include "engine/audio/AudioClip.h"

#include <bit>

#include "engine/scene/Resources.h"

namespace qm {
namespace {

constexpr uint32_t kWholeNumbers = 1;
constexpr uint32_t kFloats = 3;
/// The real encoding follows in an extension of the format chunk.
constexpr uint32_t kExtensible = 0xFFFE;
constexpr uint32_t kHighestRate = 768000;

// Reads little-endian, so the bytes 44 AC in hex give 44100. The cast to an unsigned byte keeps
// values above 127 from spreading their sign. Callers check the range first.
uint32_t Number(std::string_view bytes, size_t offset, size_t size) {
    uint32_t value = 0;
    for (size_t i = 0; i < size; ++i) value |= uint32_t{static_cast<uint8_t>(bytes[offset + i])} << (8 * i);
    return value;
}

[[noreturn]] void Fail(std::string_view file, std::string_view fault) {
    throw ContentError(Format("{}: {}", file, fault));
}

// Returns the body of the first chunk with this id, starting behind the 12-byte file header.
std::string_view Chunk(std::string_view bytes, std::string_view id, std::string_view file) {
    for (size_t offset = 12; offset + 8 <= bytes.size();) {
        const size_t size = Number(bytes, offset + 4, 4);
        // The loop's condition leaves at least 8 bytes here, so the subtraction cannot wrap.
        if (size > bytes.size() - offset - 8) break;
        if (bytes.substr(offset, 4) == id) return bytes.substr(offset + 8, size);
        // Bodies are padded to an even length: one of 5 bytes takes 8 + 5 + 1 = 14.
        offset += 8 + size + size % 2;
    }
    Fail(file, Format("the '{}' chunk is missing or cut short", id));
}

int16_t Sample(std::string_view data, size_t offset, size_t size, bool isFloat) {
    if (isFloat) {
        const float value = std::bit_cast<float>(Number(data, offset, 4));
        // A full-scale 1.0 becomes 32768, one more than fits, hence the clamp.
        return static_cast<int16_t>(Clamp(RoundToInt(value * 32768), -32768, 32767));
    }
    // Samples of one byte are unsigned with silence at 128: 0 becomes -32768 and 255 becomes
    // 32512.
    if (size == 1) return static_cast<int16_t>((static_cast<int>(Number(data, offset, 1)) - 128) * 256);
    // Wider samples keep their top two bytes, which come last; 24 bits lose the first byte.
    return static_cast<int16_t>(Number(data, offset + size - 2, 2));
}

std::shared_ptr<AudioClip> LoadWav(const ResourceFile& file) {
    return std::make_shared<AudioClip>(AudioClip::FromWav(file.Read(), file.file));
}

const ResourceFormat kClips = ResourceFormat::Of<AudioClip>(".wav", LoadWav);

}  // namespace

AudioClip AudioClip::FromWav(std::string_view bytes, std::string_view file) {
    if (bytes.size() < 12 || !bytes.starts_with("RIFF") || bytes.substr(8, 4) != "WAVE") Fail(file, "not a WAV file");
    const std::string_view format = Chunk(bytes, "fmt ", file);
    if (format.size() < 16) Fail(file, "the format is cut short");
    const bool isExtended = Number(format, 0, 2) == kExtensible && format.size() >= 26;
    const uint32_t encoding = Number(format, isExtended ? 24 : 0, 2);
    const uint32_t channels = Number(format, 2, 2);
    const uint32_t rate = Number(format, 4, 4);
    // Bits round up to whole bytes, so 12 bits take 2.
    const size_t size = (Number(format, 14, 2) + 7) / 8;
    const bool isFloat = encoding == kFloats && size == 4;
    if (!isFloat && (encoding != kWholeNumbers || size < 1 || size > 4)) Fail(file, "the samples are not plain PCM");
    if (channels != 1 && channels != 2) Fail(file, "the sound is neither mono nor stereo");
    if (rate == 0 || rate > kHighestRate) Fail(file, "the sample rate is out of range");

    const std::string_view data = Chunk(bytes, "data", file);
    AudioClip clip;
    clip.channels = static_cast<int>(channels);
    clip.sampleRate = static_cast<int>(rate);
    // Drops an incomplete last frame: 10 bytes of 16-bit stereo give 10 / 4 * 2 = 4 samples. The
    // checks above keep the divisor from being 0.
    clip.samples.resize(data.size() / (size * channels) * channels);
    if (clip.samples.empty()) Fail(file, "there are no samples");
    for (size_t i = 0; i < clip.samples.size(); ++i) clip.samples[i] = Sample(data, i * size, size, isFloat);
    return clip;
}

}  // namespace qm
