// The one way that the game loads from the resource store by path.
#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Resources.h"

namespace qm {

class AssetManager {
public:
    AssetManager() = delete;

    /// Empty, and logged, when the path holds nothing of that type. A broken file still throws.
    template <class T>
    static Asset<T> LoadAssetsFormResource(std::string_view path) {
        if (!Resources::Exists<T>(path)) {
            Log::Error("Assets file path not be found in Resources: {}", path);
            return nullptr;
        }
        return Resources::Require<T>(path);
    }
};

}  // namespace qm
