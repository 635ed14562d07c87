// Reads and writes the save file: compact JSON, enciphered with AES-256 in ECB mode with PKCS#7 padding under the
// save key, as one line of Base64 text.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Fields.h"
#include "game/data/GameDefines.h"

namespace qm {

class IOHelper {
public:
    IOHelper() = delete;

    static void CreateDirectory(const std::string& path);

    /// Replaces the file whole, or throws and leaves it as it was.
    template <class T>
    static void SetData(const std::string& path, const T& object) {
        WriteText(path, RijndaelEncrypt(SerializeObject(object), GameDefines::SaveKey()));
    }
    /// None for a missing or empty file, or one that holds null. Throws when the file cannot be decoded.
    template <class T>
    static std::optional<T> GetData(const std::string& path) {
        const std::optional<std::string> text = ReadText(path);
        if (!text) return std::nullopt;
        return DeserializeObject<T>(RijndaelDecrypt(*text, GameDefines::SaveKey()));
    }

    template <class T>
    static std::string SerializeObject(const T& object) {
        return Data::From(object).ToJson();
    }
    /// Keys may come in any order, and keys that name no member are skipped.
    template <class T>
    static std::optional<T> DeserializeObject(const std::string& text) {
        const Data data = Data::FromJson(text, "the save");
        if (data.IsNull()) return std::nullopt;
        T object{};
        ReadInto(data, object, {.lenient = true});
        return object;
    }

    static std::string RijndaelEncrypt(const std::string& text, const std::string& key);
    static std::string RijndaelDecrypt(const std::string& text, const std::string& key);

private:
    static void WriteText(const std::string& path, const std::string& text);
    /// None when the file is missing or empty.
    static std::optional<std::string> ReadText(const std::string& path);
};

}  // namespace qm
