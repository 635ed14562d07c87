// One card of the tournament bracket: a participant's avatar, name, gun and skills, in the player's look or an
// opponent's, a card not yet drawn, or a finished card drained of its colour.
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/SportPlayerInfo.h"

namespace qm {

class FightItem : public Component {
public:
    static void Describe(Fields<FightItem>& fields);

    void Init(const SportPlayerInfo& info);
    /// Out of the running: grey, and without the player's highlight.
    void RoundFinish();
    /// Not drawn yet.
    void UnknownSet();

    bool IsPlayer() const { return _isPlayer; }

private:
    void ShowSkills(const std::vector<int>& skills);
    void SetGrey(bool grey);

    Ref<Object> _otherBG;
    /// Its first child is the highlight of the player's card.
    Ref<Object> _playerBG;
    Ref<Object> _unknownBG;
    Ref<Text> _nameText;
    Ref<Object> _youText;
    Ref<Image> _avatarImg;
    Ref<Text> _weaponName;
    Ref<Image> _weaponImg;
    std::vector<Ref<Image>> _skillImgList;
    bool _isPlayer = false;
};

}  // namespace qm
