/*
 * Builds WAV files byte by byte and checks that each supported sample format decodes to the same
 * 16-bit values, and that a damaged file gives an error with its path.
 */
#include "engine/audio/AudioClip.h"
#include "support/WorldTest.h"

namespace qm::test {
namespace {

using namespace std::string_literals;

// Little-endian, as WAV wants it: 0x4000 in two bytes is 00 40. `size` may be at most 8, or the
// shift would exceed the value's width.
std::string Bytes(size_t value, int size) {
    std::string bytes;
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
    return bytes;
}

std::string FormatChunk(int encoding, int channels, int bits, int rate = 8000) {
    // The six zeros fill the byte rate and the block alignment, so reading works without these
    // fields.
    return Bytes(encoding, 2) + Bytes(channels, 2) + Bytes(rate, 4) + Bytes(0, 6) + Bytes(bits, 2);
}

/// With a foreign chunk of odd size, as editors leave them.
std::string Wav(const std::string& format, const std::string& data) {
    // The zero byte pads the chunk of three bytes to an even size; the `s` suffix keeps the
    // literal from ending there.
    const std::string body = "WAVEfmt " + Bytes(format.size(), 4) + format + "LIST" + Bytes(3, 4) + "abc\0data"s +
                             Bytes(data.size(), 4) + data;
    return "RIFF" + Bytes(body.size(), 4) + body;
}

using AudioClipTest = WorldTest;

TEST_F(AudioClipTest, ReadsEveryPlainEncoding) {
    // The extensible format names its real encoding here, 1 for integer samples, after the valid
    // bits and the channel mask.
    const std::string extension = Bytes(22, 2) + Bytes(0, 6) + Bytes(1, 2) + std::string(14, '\0');
    for (const std::string& wav : {
             Wav(FormatChunk(1, 1, 8), "\xC0\x00"s), Wav(FormatChunk(1, 1, 16), Bytes(0x4000, 2) + Bytes(0x8000, 2)),
             Wav(FormatChunk(0xFFFE, 1, 24) + extension, Bytes(0x400012, 3) + Bytes(0x800000, 3)),
             Wav(FormatChunk(1, 1, 32), Bytes(0x40001234, 4) + Bytes(0x80000000, 4)),
             Wav(FormatChunk(3, 1, 32), Bytes(0x3F000000, 4) + Bytes(0xC0000000, 4)),  // 0.5 and -2
         }) {
        // Each pair means 0.5 and the lowest value. Eight-bit samples are unsigned, so 0xC0 is
        // (192 - 128) * 256 = 16384; extra low bits are dropped, and the float -2 is clamped.
        EXPECT_THAT(AudioClip::FromWav(wav, "test").samples, ElementsAre(16384, -32768));
    }
    files.Write("Audio/hum.wav", Wav(FormatChunk(1, 2, 16), std::string(16000, '\0')));
    // 16000 bytes at 4 bytes a frame are 4000 frames, half a second at 8000 Hz.
    EXPECT_FLOAT_EQ(Resources::Load<AudioClip>("Audio/hum")->Length(), 0.5f);
}

TEST_F(AudioClipTest, ADamagedFileIsAnErrorThatNamesIt) {
    const std::string whole = Wav(FormatChunk(1, 1, 16), "abcd");
    std::vector damaged{Wav(FormatChunk(2, 1, 4), "abcd"),     Wav(FormatChunk(1, 0, 16), "abcd"),
                        Wav(FormatChunk(1, 1, 0), "abcd"),     Wav(FormatChunk(1, 1, 16), ""),
                        Wav(FormatChunk(1, 1, 16, 0), "abcd"), Wav("tiny", "abcd")};
    // Adds each shorter beginning of a good file, from no bytes up to all but the last.
    for (size_t size = 0; size < whole.size(); ++size) damaged.push_back(whole.substr(0, size));
    for (const std::string& bytes : damaged) {
        files.Write("Audio/bad.wav", bytes);
        EXPECT_THAT(ErrorOf([] { Resources::Require<AudioClip>("Audio/bad"); }), HasSubstr("Audio/bad.wav: "));
    }
}

}  // namespace
}  // namespace qm::test
