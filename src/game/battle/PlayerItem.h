// One row of the team scoreboard: a fighter's avatar, flag, name, level, score, kills and deaths, and the best-player
// mark. The row of the player's last killer blinks.
#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace qm {

struct SportPlayerInfo;

class PlayerItem : public Component {
public:
    static void Describe(Fields<PlayerItem>& fields);

    void FreshItem(const SportPlayerInfo& info, bool best);
    /// Hides everything but the background, for a place that nobody holds.
    void EmptySet();

    Ref<Image> _thisBGImg;
    Ref<Image> _avatarImg;
    Ref<Text> _nameText, _levelText, _scoreText, _killCountText, _deadCountText;
    Ref<Object> _mvpObj;
    /// The country flag.
    Ref<Image> _Count;
    Ref<Object> _scoreTitle;
    /// What the background blinks to and back from its own colour.
    Color _blinkColor{kWhite};
    Tween _tween;

private:
    void Awake() override;
    void ShowParts(bool shown);

    /// The background's colour as the template gives it.
    Color restColor{kWhite};
};

}  // namespace qm
