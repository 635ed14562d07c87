// The player's profile: an avatar picture and a country flag, each chosen from a grid and written at once, and the
// name, typed into a field that opens with the saved name and is written when the panel closes.
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/TextField.h"
#include "game/framework/UIBase.h"

namespace qm {

class SaveData;

class UIAvatarPanel : public UIBase {
public:
    static void Describe(Fields<UIAvatarPanel>& fields);

    /// One cell of a grid.
    struct ImageItem {
        int id = 0;
        std::string name;
        Ref<Object> trans;
        Ref<Image> icon;
        Ref<Object> select;
        Ref<Object> click;
    };

    void OnEnter() override;
    void OnExit() override;
    void ClosePanel() override;
    void Save();
    void ClickImage(ImageItem& item, bool isAvatar);

    const std::vector<ImageItem>& AvatarItems() const { return avatarItems; }

private:
    void Start() override;
    void Init();
    /// Fills a grid with `count` cells from its first one, pictures from the atlas, and marks the saved id.
    void MakeGrid(const Ref<Object>& content, int count, bool isAvatar);
    /// The field's text into the save, and into the frame's label.
    void KeepName();

    Ref<Object> btn_Back;
    Ref<Object> btn_Close;
    Ref<Object> btn_Edit;
    Ref<Object> btn_Save;
    Ref<Object> AvatarContent;
    Ref<Object> FlagContent;
    Ref<TextField> NameInput;
    std::vector<ImageItem> avatarItems;
    std::vector<ImageItem> flagItems;
    int avatarNum = 0;
    int flagNum = 0;
    /// Indices into the grids' cells, or -1.
    int selectAvatar = -1;
    int selectFlag = -1;
    SaveData* save = nullptr;
};

}  // namespace qm
