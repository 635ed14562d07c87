// One participant's card in a lobby: avatar, name, level, rank points and gun; or a hidden card with a question mark
// while a match is being made, and a lock over a place that the chosen team size leaves empty.
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/SportPlayerInfo.h"
#include "game/framework/mTextAdd.h"

namespace qm {

class Message : public Component {
public:
    static void Describe(Fields<Message>& fields);

    void Init(const SportPlayerInfo& participant);
    void UnknownSet();
    void LockSet();

    bool IsPlayer() const { return _isPlayer; }

private:
    /// Everything that shows a participant; the hidden mark is the opposite.
    void ShowParticipant(bool shown);

    Ref<Object> _uestionMark;
    Ref<Object> _buddha;
    Ref<Text> _nameText;
    Ref<Text> _classText;
    Ref<Image> _avatarImg;
    Ref<mTextAdd> _integral;
    Ref<Image> _weaponImg;
    Ref<Object> _lockObj;
    bool _isPlayer = false;
};

}  // namespace qm
