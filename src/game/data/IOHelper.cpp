/*
 * Turns objects into enciphered text files and back: SetData passes JSON through RijndaelEncrypt
 * to WriteText, and GetData runs ReadText and RijndaelDecrypt in the opposite order.
 */
#include "game/data/IOHelper.h"

#include "engine/core/Cipher.h"
#include "engine/core/Files.h"

namespace qm {

void IOHelper::CreateDirectory(const std::string& path) { Files::MakeFolder(path); }

std::string IOHelper::RijndaelEncrypt(const std::string& text, const std::string& key) {
    return Cipher::ToBase64(Cipher::Encrypt(text, key));
}

std::string IOHelper::RijndaelDecrypt(const std::string& text, const std::string& key) {
    // Undoes RijndaelEncrypt step by step, so the Base64 layer comes off before the cipher.
    return Cipher::Decrypt(Cipher::FromBase64(text), key);
}

void IOHelper::WriteText(const std::string& path, const std::string& text) { Files::WriteSafely(path, text); }

std::optional<std::string> IOHelper::ReadText(const std::string& path) {
    if (!Files::Exists(path)) return std::nullopt;
    std::string text = Files::Read(path);
    // An empty file counts as absent, so GetData returns before it tries to decipher nothing.
    if (text.empty()) return std::nullopt;
    return text;
}

}  // namespace qm
