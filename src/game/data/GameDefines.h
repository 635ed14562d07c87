// Where things lie: the resource folders of templates, sounds and sprites, the save file, the ids of two tips, and
// the settings that hold keys.
#pragma once

#include <string>

namespace qm {

class GameDefines {
public:
    static constexpr char PREFAB_DIRECTORY_UIPANEL[] = "Prefabs/UI/Panel/";
    static constexpr char PREFAB_DIRECTORY_SOUND[] = "Prefabs/Sound/";
    static constexpr char AUDIO_DIRECTORY[] = "Audio/";
    static constexpr char PREFAB_DIRECTORY_UI[] = "Prefabs/UI/";
    static constexpr char PREFAB_DIRECTORY_3DWEAPON[] = "Prefabs/3DWeapon/";
    /// A gun's preview with its own camera, by `GunName`; the folder above holds the guns that the player carries.
    static constexpr char PREFAB_DIRECTORY_GUNPREVIEW[] = "Prefabs/GunPreview/";
    static constexpr char PREFAB_DIRECTORY_TATTO[] = "Prefabs/UI/Tatto/";
    static constexpr char PREFAB_DIRECTORY_AVATAR[] = "Prefabs/UI/Avatar/";
    static constexpr char PREFAB_DIRECTORY_COUNTRY[] = "Prefabs/UI/Country/";
    static constexpr char PREFAB_DIRECTORY_BOX[] = "Prefabs/UI/Box/";
    static constexpr char PREFAB_DIRECTORY_SKILL[] = "Prefabs/UI/Skill/";
    static constexpr char PREFAB_DIRECTORY_EQUIP[] = "Prefabs/UI/EquipIcon/";
    static constexpr char PREFAB_DIRECTORY_MONEY[] = "Prefabs/UI/Money/";
    static constexpr char PREFAB_DIRECTORY_GOLD[] = "Prefabs/UI/Gold/";
    static constexpr char PREFAB_DIRECTORY_EFFECT[] = "Prefabs/UI/Effect/";
    static constexpr char PREFAB_DIRECTORY_DISCOUNT[] = "Prefabs/UI/Discount/";
    static constexpr char PREFAB_DIRECTORY_CARD[] = "Prefabs/UI/Card/";
    static constexpr char PREFAB_DIRECTORY_MODE[] = "Prefabs/UI/Mode/";
    static constexpr char PREFAB_DIRECTORY_WEAPON[] = "Prefabs/UI/Weapon/";

    /// "/Data" in the running app's data folder.
    static std::string SAVEDATA_DIRECTORY();
    /// "/Save" in that folder, without an extension.
    static std::string SAVEDATA_FILENAME();

    // Text ids.
    static constexpr char TIPS_MONEYISNOTENOUGH[] = "1157";
    static constexpr char TIPS_GOLDISNOTENOUGH[] = "1154";
    static constexpr char TIPS_CARDISNOTENOUGH[] = "Card is not enough";
    static constexpr char TIPS_FULLLEVEL[] = "Full Level";

    /// The 32 characters that encipher the save: the setting `save_key`, or else a key made once and kept in a file
    /// of the data folder that only the user can read.
    static std::string SaveKey();
    /// The ad network's application key, the setting `ad_app_key`.
    static std::string AdAppKey();
};

}  // namespace qm
