/*
 * Fills one row of the kill feed and runs it through its life. Each Init method picks a layout,
 * fills it and ends in Grow, which starts a chain: the end of the growth starts WaitToDie, the end
 * of the fade calls Leave, and Leave pools the row and broadcasts RefreshKillSettleList. `_tween`
 * holds the growth or the fade, so Grow and OnDisable can stop either.
 */
#include "game/battle/KillItem.h"

#include "engine/ui/UiTweens.h"
#include "game/data/MediumManager.h"
#include "game/framework/EventCenter.h"

namespace qm {

QM_COMPONENT(KillItem);

namespace {

constexpr float kGrowSeconds = 0.25f;
constexpr float kLifeSeconds = 2;
constexpr float kFadeSeconds = 0.5f;
constexpr int kPhizCount = 6;
constexpr std::string_view kPhizPrefix = "sneer";

// A layout's group is reached as the parent of one of its parts; an unset part gives null.
template <class T>
Ref<Object> GroupOf(const Ref<T>& part) {
    return part ? part->Owner().Parent() : nullptr;
}

}  // namespace

void KillItem::Describe(Fields<KillItem>& fields) {
    fields.Add("_thisGroup", &KillItem::_thisGroup);
    fields.Add("_killerName", &KillItem::_killerName);
    fields.Add("_DeadName", &KillItem::_DeadName);
    fields.Add("_playerHead", &KillItem::_playerHead);
    fields.Add("_playerName", &KillItem::_playerName);
    fields.Add("_playerPhiz", &KillItem::_playerPhiz);
    fields.Add("_enemyHead", &KillItem::_enemyHead);
    fields.Add("_enemyName", &KillItem::_enemyName);
    fields.Add("_enemyPhiz", &KillItem::_enemyPhiz);
    fields.Add("_teamColor", &KillItem::_teamColor);
    fields.Add("_enemyColor", &KillItem::_enemyColor);
}

void KillItem::Init(const std::string& killerName, const std::string& deadName, bool ownSide) {
    ShowLayout(Layout::KillLine);
    if (_killerName) {
        // `ownSide` is about the killer: when true the killer gets the team colour and the victim
        // the enemy colour, otherwise the two swap.
        _killerName->SetColor(ownSide ? _teamColor : _enemyColor);
        _killerName->SetText(killerName);
    }
    if (_DeadName) {
        _DeadName->SetColor(ownSide ? _enemyColor : _teamColor);
        _DeadName->SetText(deadName);
    }
    Grow();
}

void KillItem::InitPlayer(const std::string& name, const std::string& head, const std::string& phiz) {
    ShowLayout(Layout::Player);
    FillTaunt(_playerHead, _playerName, _playerPhiz, name, head, phiz);
    Grow();
}

void KillItem::InitEnemy(const std::string& name, const std::string& head, const std::string& phizNumber) {
    ShowLayout(Layout::Enemy);
    // FillTaunt needs the full name, so "3" becomes "sneer3" here.
    FillTaunt(_enemyHead, _enemyName, _enemyPhiz, name, head, std::string(kPhizPrefix) + phizNumber);
    Grow();
}

std::optional<AudioType> KillItem::PhizSound(const std::string& phiz) {
    // Relies on the sneer sounds being consecutive in AudioType: "sneer3" matches at n = 3 and
    // gives sneer1 + 2.
    for (int n = 1; n <= kPhizCount; ++n)
        if (phiz == Format("{}{}", kPhizPrefix, n))
            return static_cast<AudioType>(static_cast<int>(AudioType::sneer1) + n - 1);
    return std::nullopt;
}

void KillItem::ShowLayout(Layout layout) {
    Show(GroupOf(_killerName), layout == Layout::KillLine);
    Show(GroupOf(_playerHead), layout == Layout::Player);
    Show(GroupOf(_enemyHead), layout == Layout::Enemy);
}

void KillItem::FillTaunt(const Ref<Image>& head, const Ref<Text>& nameText, const Ref<Image>& phizImage,
                         const std::string& name, const std::string& avatar, const std::string& phiz) {
    const MediumManager& hub = MediumManager::Instance();
    if (head) head->SetSprite(hub.GetUISprite(SpriteAtlasEnum::AvatarAtlas, avatar));
    if (nameText) nameText->SetText(name);
    if (phizImage) phizImage->SetSprite(hub.GetUISprite(SpriteAtlasEnum::PhizAtlas, phiz));
    if (const std::optional<AudioType> sound = PhizSound(phiz)) AudioManager::Instance().PlaySound(*sound);
}

void KillItem::Grow() {
    _tween.Kill();
    Owner().SetLocalScale(0.f);
    // A row that has faded out ends at alpha 0, so a reused one must be made opaque again.
    if (_thisGroup) {
        KillTweens(_thisGroup);
        _thisGroup->SetAlpha(1);
    }
    _tween = TweenScale(Owner(), 1.f, kGrowSeconds).OnComplete(this, [this] {
        if (Owner().IsActive()) StartRoutine(WaitToDie());
    });
}

Routine KillItem::WaitToDie() {
    // The wait begins after the growth, so a row with a group lasts 0.25 + 2 + 0.5 = 2.75 seconds.
    co_await Seconds(kLifeSeconds);
    if (!_thisGroup) {
        Leave();
        co_return;
    }
    _tween = TweenAlpha(_thisGroup, 0, kFadeSeconds).OnComplete(this, [this] { Leave(); });
}

void KillItem::Leave() {
    // The row changes parent before the broadcast, so listeners no longer find it in the feed.
    Owner().SetParent(pool, Keep::Local);
    Owner().SetActive(false);
    EventCenter::Broadcast(EventTypeEnum::RefreshKillSettleList);
}

void KillItem::OnDisable() {
    _tween.Kill();
    if (_thisGroup) KillTweens(_thisGroup);
}

}  // namespace qm
