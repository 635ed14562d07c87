// AES-256 in ECB mode with PKCS#7 padding, and Base64. Errors never quote a key or a text.
#pragma once

#include <string>
#include <string_view>

namespace qm::Cipher {

inline constexpr size_t kKeyLength = 32;

std::string Encrypt(std::string_view bytes, std::string_view key);
/// Throws when the length or the padding is wrong, which is how a wrong key nearly always shows.
std::string Decrypt(std::string_view bytes, std::string_view key);
/// Printable characters from the system's secure source.
std::string MakeKey();

/// On one line, with padding.
std::string ToBase64(std::string_view bytes);
/// Skips white space. Throws on anything else that is not Base64.
std::string FromBase64(std::string_view text);

}  // namespace qm::Cipher
