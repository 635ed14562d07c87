/*
 * Fills a bracket card from one participant's record and switches it between its looks. Init picks
 * the background and remembers in `_isPlayer` whose card it is; RoundFinish reads that later, so
 * Init has to come first. The text and image references are tested before use, so a card without
 * one of them still shows the rest.
 */
#include "game/modes/FightItem.h"

#include <algorithm>

#include "game/data/MediumManager.h"

namespace qm {

QM_COMPONENT(FightItem);

void FightItem::Describe(Fields<FightItem>& fields) {
    fields.Add("_otherBG", &FightItem::_otherBG);
    fields.Add("_playerBG", &FightItem::_playerBG);
    fields.Add("_unknownBG", &FightItem::_unknownBG);
    fields.Add("_nameText", &FightItem::_nameText);
    fields.Add("_youText", &FightItem::_youText);
    fields.Add("_avatarImg", &FightItem::_avatarImg);
    fields.Add("_weaponName", &FightItem::_weaponName);
    fields.Add("_weaponImg", &FightItem::_weaponImg);
    fields.Add("_skillImgList", &FightItem::_skillImgList);
}

void FightItem::Init(const SportPlayerInfo& info) {
    const MediumManager& hub = MediumManager::Instance();
    _isPlayer = info.IsPlayer;
    Show(_playerBG, _isPlayer);
    // RoundFinish switches this child off, so a card that is filled again needs it back on.
    if (_isPlayer && _playerBG && _playerBG->ChildCount() > 0) _playerBG->Child(0).SetActive(true);
    Show(_otherBG, !_isPlayer);
    Show(_unknownBG, false);
    Show(_youText, _isPlayer);
    if (_nameText) _nameText->SetText(info.Name);
    if (_avatarImg) _avatarImg->SetSprite(hub.GetUISprite(SpriteAtlasEnum::AvatarAtlas, std::to_string(info.Avatar)));
    if (_weaponName) _weaponName->SetText(info.GunData ? info.GunData->ShowName : std::string());
    if (_weaponImg) _weaponImg->SetSprite(info.GunData ? hub.GetGunSprite(info.GunData->GunName) : Asset<Sprite>());
    ShowSkills(info.SkillList);
}

void FightItem::ShowSkills(const std::vector<int>& skills) {
    // The loop runs over the image slots, not the skills: with four slots and two skills, slots 2
    // and 3 are emptied, and skills beyond the last slot are not shown.
    for (std::size_t k = 0; k < _skillImgList.size(); ++k) {
        if (!_skillImgList[k]) continue;
        const SkillData* row = k < skills.size() ? MediumManager::Instance().FindSkill(skills[k]) : nullptr;
        _skillImgList[k]->SetSprite(row ? MediumManager::Instance().GetUISprite(SpriteAtlasEnum::SkillAtlas, row->Name)
                                        : Asset<Sprite>());
        _skillImgList[k]->SetColor(row ? kWhite : kClear);
    }
}

void FightItem::RoundFinish() {
    SetGrey(true);
    if (_isPlayer && _playerBG && _playerBG->ChildCount() > 0) _playerBG->Child(0).SetActive(false);
}

void FightItem::UnknownSet() {
    // Takes back the grey of RoundFinish; Init leaves the grey as it is.
    SetGrey(false);
    Show(_playerBG, false);
    Show(_otherBG, false);
    Show(_unknownBG, true);
    Show(_youText, false);
}

void FightItem::SetGrey(bool grey) {
    // Inactive images are included, so a background hidden now has the right grey when it is shown
    // later.
    for (const Ref<Image>& image : Owner().GetAllBelow<Image>(Search::IncludeInactive)) image->grey = grey;
}

}  // namespace qm
