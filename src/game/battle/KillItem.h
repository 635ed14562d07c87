// One row of the kill feed: either a kill line, the killer and the victim in their sides' colours, or a taunt, a
// fighter's avatar, name and taunt picture, laid out on the left for the player's side and on the right for the
// other. A row grows in, stays a while, fades out and leaves the feed, which then closes up.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/Object.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/AudioManager.h"

namespace qm {

class KillItem : public Component {
public:
    static void Describe(Fields<KillItem>& fields);

    void Init(const std::string& killerName, const std::string& deadName, bool ownSide);
    /// `head` is an avatar number as text, `phiz` a taunt picture's full name, such as "sneer3".
    void InitPlayer(const std::string& name, const std::string& head, const std::string& phiz);
    /// The same on the right, with only the taunt's number, such as "3".
    void InitEnemy(const std::string& name, const std::string& head, const std::string& phizNumber);

    /// The sound of "sneer1" to "sneer6"; none for any other name.
    static std::optional<AudioType> PhizSound(const std::string& phiz);

    /// Where a finished row goes; it leaves its parent in any case.
    Ref<Object> pool;
    Ref<CanvasGroup> _thisGroup;
    Ref<Text> _killerName, _DeadName;
    Ref<Image> _playerHead, _playerPhiz, _enemyHead, _enemyPhiz;
    Ref<Text> _playerName, _enemyName;
    Tween _tween;
    Color _teamColor{kWhite};
    Color _enemyColor{kWhite};

private:
    void OnDisable() override;

    enum class Layout { KillLine, Player, Enemy };
    void ShowLayout(Layout layout);
    void FillTaunt(const Ref<Image>& head, const Ref<Text>& nameText, const Ref<Image>& phizImage,
                   const std::string& name, const std::string& avatar, const std::string& phiz);
    void Grow();
    Routine WaitToDie();
    void Leave();
};

}  // namespace qm
