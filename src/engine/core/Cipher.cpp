/*
 * Encrypts and decrypts whole strings through OpenSSL, makes keys, and converts bytes to and from
 * Base64. Both directions go through Run, which differs only in the flag it hands to OpenSSL and
 * in its error text. Failures are thrown as exceptions.
 */
#include "engine/core/Cipher.h"

#include <memory>
#include <stdexcept>

#include <openssl/evp.h>
#include <openssl/rand.h>

namespace qm::Cipher {
namespace {

enum Direction { kDecrypt = 0, kEncrypt = 1 };

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* Room(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }
int Length(std::string_view text) { return static_cast<int>(text.size()); }

std::string Run(std::string_view input, std::string_view key, Direction direction) {
    if (key.size() != kKeyLength) throw std::invalid_argument("a key has 32 characters");
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  &EVP_CIPHER_CTX_free);
    // Padding makes the encrypted text longer than the input: 16 bytes become 32. The spare block
    // leaves room for that, and the resize below cuts the string to what was written.
    std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int body = 0;
    int tail = 0;
    // The calls must run in this order, and the first failure skips the rest. The last one writes
    // behind the body; when decrypting, it also checks the padding, where a wrong key usually
    // shows.
    if (!context || !EVP_CipherInit_ex(context.get(), EVP_aes_256_ecb(), nullptr, Bytes(key), nullptr, direction) ||
        !EVP_CipherUpdate(context.get(), Room(output), &body, Bytes(input), Length(input)) ||
        !EVP_CipherFinal_ex(context.get(), Room(output) + body, &tail)) {
        throw std::runtime_error(direction == kEncrypt ? "the cipher failed" : "it is damaged or has another key");
    }
    output.resize(body + tail);
    return output;
}

}  // namespace

std::string Encrypt(std::string_view bytes, std::string_view key) { return Run(bytes, key, kEncrypt); }
std::string Decrypt(std::string_view bytes, std::string_view key) { return Run(bytes, key, kDecrypt); }

std::string MakeKey() {
    // Base64 turns 3 bytes into 4 characters, so 24 random bytes give exactly the 32 characters
    // that Run demands.
    std::string bytes(kKeyLength / 4 * 3, '\0');
    if (RAND_bytes(Room(bytes), Length(bytes)) != 1) throw std::runtime_error("the system gave no random bytes");
    return ToBase64(bytes);
}

std::string ToBase64(std::string_view bytes) {
    // The extra character is for the terminating zero that OpenSSL writes; the resize drops it
    // again.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Room(text), Bytes(bytes), Length(bytes)));
    return text;
}

std::string FromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](unsigned char c) { return std::isspace(c) != 0; });
    std::string bytes(digits.size(), '\0');
    // The result counts whole groups of three bytes, so "YQ==" gives 3, and taking off 2 for the
    // padding leaves the single byte "a".
    const int length = EVP_DecodeBlock(Room(bytes), Bytes(digits), Length(digits));
    if (length < 0) throw std::runtime_error("it is not Base64 text");
    // The padding is decoded as zero bytes.
    bytes.resize(length - (digits.ends_with("==") ? 2 : digits.ends_with('=') ? 1 : 0));
    return bytes;
}

}  // namespace qm::Cipher
