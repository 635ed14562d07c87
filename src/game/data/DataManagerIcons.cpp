// The cached gun icons, which the armory's preview writes into the data folder as "<GunName>.png".
#include "engine/core/Files.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "game/data/DataManager.h"
#include "game/data/HubRules.h"
#include "game/data/MediumManager.h"

namespace qm {

// Each file is read straight from the disk: a path is no web address, and a gun's name may hold characters that an
// address would have to escape.
Routine DataManager::CreateSpriteDic(std::string path) {
    Files::MakeFolder(path);
    for (const std::string& file : Files::List(path)) {
        if (!file.ends_with(".png") || file.find('/') != std::string::npos) continue;
        try {
            const std::string where = path + "/" + file;
            Bitmap picture = Bitmap::FromPng(Files::Read(where), file);
            MediumManager::Instance().AddGunSprites(
                GunNameOfIconFile(file), ChangeToSprite(Texture::FromFile(where, Filter::Linear, std::move(picture))));
        } catch (const std::exception& error) {
            Log::Error("{}", error.what());
        }
        co_await NextFrame();
    }
    MediumManager::Instance().IsLoadFinished = true;
}

Asset<Sprite> DataManager::ChangeToSprite(Asset<Texture> texture) { return Sprite::FromTexture(std::move(texture)); }

}  // namespace qm
