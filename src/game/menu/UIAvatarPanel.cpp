/*
 * Builds the two picture grids once in Start and writes each pick straight into the save,
 * broadcasting an event with the new id. Avatars and flags share one path: the isAvatar flag
 * selects the item list, the selected index, the save field, the atlas and the event. The typed
 * name goes another way, staying in the field until ClosePanel copies it into the save. OnEnter
 * and Start both fetch the save pointer if it is still null, so neither relies on the other having
 * run first.
 */
#include "game/menu/UIAvatarPanel.h"

#include "game/data/MediumManager.h"
#include "game/data/SaveData.h"
#include "game/framework/AudioManager.h"
#include "game/framework/EventCenter.h"
#include "game/framework/UIEventListener.h"
#include "game/menu/PanelKit.h"

namespace qm {

QM_COMPONENT(UIAvatarPanel);

void UIAvatarPanel::Describe(Fields<UIAvatarPanel>& fields) {
    fields.Add("btn_Back", &UIAvatarPanel::btn_Back);
    fields.Add("btn_Close", &UIAvatarPanel::btn_Close);
    fields.Add("btn_Edit", &UIAvatarPanel::btn_Edit);
    fields.Add("btn_Save", &UIAvatarPanel::btn_Save);
    fields.Add("AvatarContent", &UIAvatarPanel::AvatarContent);
    fields.Add("FlagContent", &UIAvatarPanel::FlagContent);
    fields.Add("NameInput", &UIAvatarPanel::NameInput);
}

void UIAvatarPanel::OnEnter() {
    ShowInPlace();
    SetBgEffect(&Owner(), 1, 0, true);
    if (!save) save = &SaveData::Instance();
    // The field opens with the saved name, so that closing keeps it rather than writing the template's text.
    if (NameInput) NameInput->SetText(save->PlayerData.value().PlayerName);
}

void UIAvatarPanel::Start() {
    for (const Ref<Object>& button : {btn_Back, btn_Close}) {
        if (button)
            UIEventListener::GET(*button).OnClick.Add(this, [this](Object&) {
                Click();
                ClosePanel();
            });
    }
    if (btn_Save) UIEventListener::GET(*btn_Save).OnClick.Add(this, [this](Object&) { Save(); });
    if (!save) save = &SaveData::Instance();
    const MediumManager& hub = MediumManager::Instance();
    avatarNum = hub.AvatarCount;
    flagNum = hub.CountryCount;
    Init();
}

void UIAvatarPanel::Init() {
    MakeGrid(AvatarContent, avatarNum, true);
    MakeGrid(FlagContent, flagNum, false);
}

void UIAvatarPanel::MakeGrid(const Ref<Object>& content, int count, bool isAvatar) {
    // The template must supply at least one cell, since the first is the one copied. Surplus cells
    // stay and are wired too: with 3 cells and a count of 5 two copies are added, with 6 cells all
    // six remain.
    if (!content || content->ChildCount() == 0) return;
    Object& first = content->Child(0);
    for (int i = content->ChildCount(); i < count; ++i) Duplicate(first, {.parent = content});
    std::vector<ImageItem>& items = isAvatar ? avatarItems : flagItems;
    int& selected = isAvatar ? selectAvatar : selectFlag;
    const PlayerData& player = save->PlayerData.value();
    const int saved = isAvatar ? player.PlayerAvatar : player.PlayerFlag;
    const SpriteAtlasEnum atlas = isAvatar ? SpriteAtlasEnum::AvatarAtlas : SpriteAtlasEnum::CountryAtlas;
    items.clear();
    items.reserve(content->ChildCount());
    for (int k = 0; k < content->ChildCount(); ++k) {
        Object& cell = content->Child(k);
        ImageItem& item = items.emplace_back();
        // Ids start at 1 while list positions start at 0, so a saved id of 4 marks the cell at k =
        // 3. The id as text is also the picture's name in the atlas.
        item.id = k + 1;
        item.name = std::to_string(item.id);
        cell.SetName((isAvatar ? "Avatar" : "Flag") + item.name);
        item.trans = &cell;
        item.icon = cell.GetBelow<Image>(Search::IncludeInactive);
        if (const Ref<Object> picture = cell.Find("Icon")) item.icon = picture->Get<Image>();
        item.select = cell.Find("Select");
        item.click = &cell;
        if (item.icon) item.icon->SetSprite(MediumManager::Instance().GetUISprite(atlas, item.name));
        Show(item.select, item.id == saved);
        // When no cell has the saved id, the index keeps its -1, which ClickImage tests before it
        // unmarks the old cell.
        if (item.id == saved) selected = k;
        // The handler keeps the index and looks the item up when clicked, so it holds no pointer
        // into the vector.
        UIEventListener::GET(cell).OnClick.Add(
            this, [this, k, isAvatar](Object&) { ClickImage((isAvatar ? avatarItems : flagItems)[k], isAvatar); });
    }
}

void UIAvatarPanel::ClickImage(ImageItem& item, bool isAvatar) {
    AudioManager::Instance().PlaySound(AudioType::choose);
    std::vector<ImageItem>& items = isAvatar ? avatarItems : flagItems;
    int& selected = isAvatar ? selectAvatar : selectFlag;
    // The item must be an element of this grid's own list, because its index is taken from the
    // distance between pointers. A click on the cell already chosen ends after the sound, with no
    // write and no broadcast.
    const int index = static_cast<int>(&item - items.data());
    if (index == selected) return;
    if (selected >= 0) Show(items[selected].select, false);
    selected = index;
    PlayerData& player = save->PlayerData.value();
    (isAvatar ? player.PlayerAvatar : player.PlayerFlag) = item.id;
    Show(item.select, true);
    EventCenter::Broadcast(isAvatar ? EventTypeEnum::SetPlayerAvatar : EventTypeEnum::SetPlayerFlag, item.id);
}

void UIAvatarPanel::KeepName() {
    if (!NameInput || !save) return;
    save->PlayerData.value().PlayerName = NameInput->GetText();
    EventCenter::Broadcast(EventTypeEnum::FreshPlayerName);
}

// Every close keeps the field's name, and the frame's label shows it at once.
void UIAvatarPanel::ClosePanel() {
    KeepName();
    UIBase::ClosePanel();
}

// Adds only the click to ClosePanel: the picture and flag are in the save since they were picked,
// and closing stores the name.
void UIAvatarPanel::Save() {
    Click();
    ClosePanel();
}

void UIAvatarPanel::OnExit() {
    Owner().SetLocalScale(YZero);
    HideAway();
}

}  // namespace qm
