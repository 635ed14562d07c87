/*
 * Fills one scoreboard row from a fighter's record, or blanks it when nobody holds the place.
 * FreshItem and EmptySet can alternate on the same row: each first kills the running blink, then
 * switches the same set of parts through ShowParts. Awake keeps the background's own colour, which
 * FreshItem puts back before it decides whether the row blinks.
 */
#include "game/battle/PlayerItem.h"

#include "engine/ui/UiTweens.h"
#include "game/battle/InitGameManager.h"
#include "game/data/GameManager.h"
#include "game/data/MediumManager.h"
#include "game/data/SaveData.h"
#include "game/data/SportPlayerInfo.h"

namespace qm {

QM_COMPONENT(PlayerItem);

namespace {

constexpr float kBlinkSeconds = 0.8f;  // each way
constexpr int kRussian = 30;

bool Russian() {
    const SaveData* save = GameManager::Instance().save;
    return save && save->SystemData && save->SystemData->Language == kRussian;
}

}  // namespace

void PlayerItem::Describe(Fields<PlayerItem>& fields) {
    fields.Add("_thisBGImg", &PlayerItem::_thisBGImg);
    fields.Add("_avatarImg", &PlayerItem::_avatarImg);
    fields.Add("_nameText", &PlayerItem::_nameText);
    fields.Add("_levelText", &PlayerItem::_levelText);
    fields.Add("_scoreText", &PlayerItem::_scoreText);
    fields.Add("_killCountText", &PlayerItem::_killCountText);
    fields.Add("_deadCountText", &PlayerItem::_deadCountText);
    fields.Add("_mvpObj", &PlayerItem::_mvpObj);
    fields.Add("_Count", &PlayerItem::_Count);
    fields.Add("_scoreTitle", &PlayerItem::_scoreTitle);
    fields.Add("_blinkColor", &PlayerItem::_blinkColor);
}

void PlayerItem::Awake() {
    // Read here rather than in FreshItem, where the background may still carry the tint of a blink
    // that was cut short.
    if (_thisBGImg) restColor = _thisBGImg->GetColor();
}

void PlayerItem::FreshItem(const SportPlayerInfo& info, bool best) {
    if (Russian())
        for (const Ref<Text>& text : {_killCountText, _deadCountText})
            if (text) text->style.family = FontFamily::Plain;
    // The blink loops forever, so it has to end before the colour is reset below; otherwise it
    // would go on tinting a row that now shows someone else.
    _tween.Kill();
    ShowParts(true);
    const MediumManager& hub = MediumManager::Instance();
    if (_avatarImg) _avatarImg->SetSprite(hub.GetUISprite(SpriteAtlasEnum::AvatarAtlas, std::to_string(info.Avatar)));
    if (_Count) _Count->SetSprite(hub.GetUISprite(SpriteAtlasEnum::CountryAtlas, std::to_string(info.Country)));
    if (_nameText) _nameText->SetText(info.Name);
    if (_levelText) _levelText->SetText(Format("LV.{}", info.Level));
    if (_scoreText) _scoreText->SetNumber(info.Score);
    // The kill text takes its number from Score too, so a Score of 7 puts 7 in both texts.
    if (_killCountText) _killCountText->SetText(Format("{} {}", hub.GetLocalText("1089"), info.Score));
    if (_deadCountText) _deadCountText->SetText(Format("{} {}", hub.GetLocalText("1090"), info.Died));
    const Ref<InitGameManager> battle = InitGameManager::instance;
    const int killer = battle ? battle->QPlayerUid : 0;
    if (_thisBGImg) {
        _thisBGImg->SetColor(restColor);
        // Uid 0 stands for no killer, so a record whose UID is 0 must not match it and blink.
        if (killer != 0 && killer == info.UID)
            _tween = TweenColor(_thisBGImg, _blinkColor, kBlinkSeconds).SetLoops(kForever, LoopKind::Yoyo);
    }
    if (_mvpObj) _mvpObj->SetActive(best);
    if (_scoreTitle) _scoreTitle->SetActive(true);
}

void PlayerItem::EmptySet() {
    _tween.Kill();
    ShowParts(false);
    if (_mvpObj) _mvpObj->SetActive(false);
    if (_scoreTitle) _scoreTitle->SetActive(false);
}

void PlayerItem::ShowParts(bool shown) {
    // The avatar is switched through its parent, so anything else under that parent goes with it.
    if (_avatarImg && _avatarImg->Owner().Parent()) _avatarImg->Owner().Parent()->SetActive(shown);
    if (_Count) _Count->Owner().SetActive(shown);
    for (const Ref<Text>& text : {_nameText, _levelText, _scoreText, _killCountText, _deadCountText})
        if (text) text->Owner().SetActive(shown);
}

}  // namespace qm
