/*
 * Switches a participant's card between its filled and its hidden look and writes the data into
 * it. Init and UnknownSet both go through ShowParticipant, which also takes the lock away, so
 * LockSet has to come after either of them to stay visible.
 */
#include "game/modes/Message.h"

#include "game/data/MediumManager.h"

namespace qm {

QM_COMPONENT(Message);

void Message::Describe(Fields<Message>& fields) {
    fields.Add("_uestionMark", &Message::_uestionMark);
    fields.Add("_buddha", &Message::_buddha);
    fields.Add("_nameText", &Message::_nameText);
    fields.Add("_classText", &Message::_classText);
    fields.Add("_avatarImg", &Message::_avatarImg);
    fields.Add("_integral", &Message::_integral);
    fields.Add("_weaponImg", &Message::_weaponImg);
    fields.Add("_lockObj", &Message::_lockObj);
}

void Message::ShowParticipant(bool shown) {
    Show(_uestionMark, !shown);
    Show(_buddha, shown);
    if (_nameText) Show(&_nameText->Owner(), shown);
    if (_classText) Show(&_classText->Owner(), shown);
    if (_avatarImg) Show(&_avatarImg->Owner(), shown);
    if (_integral) Show(&_integral->Owner(), shown);
    if (_weaponImg) Show(&_weaponImg->Owner(), shown);
    // The lock goes off for both looks, so a card used again does not keep the lock of its last
    // use.
    Show(_lockObj, false);
}

void Message::Init(const SportPlayerInfo& participant) {
    const MediumManager& hub = MediumManager::Instance();
    ShowParticipant(true);
    _isPlayer = participant.IsPlayer;
    if (_nameText) _nameText->SetText(participant.Name);
    if (_integral) _integral->SetValue("1151", ": " + std::to_string(participant.RankPoint));
    if (_avatarImg)
        _avatarImg->SetSprite(hub.GetUISprite(SpriteAtlasEnum::AvatarAtlas, std::to_string(participant.Avatar)));
    if (_classText) _classText->SetText("LV." + std::to_string(participant.Level));
    // Without GunData the image keeps the sprite it had, though ShowParticipant has already made
    // it visible.
    if (_weaponImg && participant.GunData) _weaponImg->SetSprite(hub.GetGunSprite(participant.GunData->GunName));
}

// Changes visibility only: the texts, the sprites and _isPlayer keep what the last Init gave them.
void Message::UnknownSet() { ShowParticipant(false); }

void Message::LockSet() { Show(_lockObj, true); }

}  // namespace qm
