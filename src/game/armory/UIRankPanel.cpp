/*
 * Draws the leaderboard with its rank animation, the radar charts of the player's statistics, and
 * the stars that light up or go out. UIRankPanel fills its list through RankItem, lets
 * PlanRankChange compare the current power with the one last stored, and then counts the rank
 * while the list scrolls. The new rank and power are stored only when that animation completes.
 * RankMatchInfor passes one set of ratios to two SetTexture charts, which get their shape from
 * RadarQuads. RankStarItem needs Init before its other methods, as it finds the children and
 * records the star's colour there.
 */
#include "game/armory/UIRankPanel.h"

#include "engine/core/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiTweens.h"
#include "game/armory/RankRules.h"
#include "game/data/MediumManager.h"
#include "game/framework/AudioManager.h"
#include "game/framework/UIEventListener.h"
#include "game/menu/PanelKit.h"

namespace qm {

QM_COMPONENT(RankItem);
QM_COMPONENT(UIRankPanel);
QM_COMPONENT(SetTexture);
QM_COMPONENT(RankMatchInfor);
QM_COMPONENT(RankStarItem);

namespace {

constexpr float kFadeSeconds = 0.3f;
constexpr float kCountSeconds = 1.5f;
constexpr float kSnapSpeed = 2500;  // canvas units a second at most
constexpr float kTickSeconds = 0.1f;
// Rank levels above this share the last icon: level 40 shows icon 31.
constexpr int kLastRankIcon = 31;
constexpr float kStarFadeSeconds = 0.25f;
constexpr float kStarGrowth = 1.2f;

void SetSprite(const Ref<Image>& image, SpriteAtlasEnum atlas, int number) {
    if (!image) return;
    // When the atlas has no such sprite, the image keeps the one it had.
    if (Asset<Sprite> sprite = MediumManager::Instance().GetUISprite(atlas, std::to_string(number)))
        image->SetSprite(std::move(sprite));
}

}  // namespace

void RankItem::Describe(Fields<RankItem>& fields) {
    fields.Add("image_Country", &RankItem::image_Country);
    fields.Add("image_Avatar", &RankItem::image_Avatar);
    fields.Add("image_Rank", &RankItem::image_Rank);
    fields.Add("text_Name", &RankItem::text_Name);
    fields.Add("text_Rank", &RankItem::text_Rank);
    fields.Add("text_Power", &RankItem::text_Power);
    fields.Add("text_AddRank", &RankItem::text_AddRank);
    fields.Add("image_Up", &RankItem::image_Up);
    fields.Add("image_Down", &RankItem::image_Down);
    fields.Add("text_Level", &RankItem::text_Level);
}

// Rank and power follow from the index, but flag, avatar and name are drawn at random on each
// call. A row that is filled again for the same index keeps its numbers and may show another
// player.
void RankItem::SetItemData(int itemIndex) {
    const MediumManager& hub = MediumManager::Instance();
    const int total = Save().totalRank;
    SetText(text_Rank, std::to_string(ranking::RowRank(itemIndex, total)));
    SetText(text_Power, std::to_string(ranking::RowPower(itemIndex, total)));
    // Pictures are numbered from 1. The floor of 1 keeps the bounds apart when the hub counts
    // none: they are then 1 and 2.
    SetSprite(image_Country, SpriteAtlasEnum::CountryAtlas, Random.Range(1, std::max(hub.CountryCount, 1) + 1));
    SetSprite(image_Avatar, SpriteAtlasEnum::AvatarAtlas, Random.Range(1, std::max(hub.AvatarCount, 1) + 1));
    if (!hub.array_Name.empty()) SetText(text_Name, hub.GetARandomName());
    SetRankIcon();
}

// Uses the RankLevel in the save, not a row index, so board rows and the player's own row get the
// same icon.
void RankItem::SetRankIcon() {
    SetSprite(image_Rank, SpriteAtlasEnum::RankIconAtlas, std::min(Save().RankLevel, kLastRankIcon));
}

void UIRankPanel::Describe(Fields<UIRankPanel>& fields) {
    fields.Add("rankListView", &UIRankPanel::rankListView);
    fields.Add("curve", &UIRankPanel::curve);
    fields.Add("MyRank", &UIRankPanel::MyRank);
    fields.Add("btn_Back", &UIRankPanel::btn_Back);
}

void UIRankPanel::Start() {
    if (rankListView) {
        // The board has no rows beyond its ends.
        rankListView->Show<RankItem>(this, std::max(Save().totalRank, 0),
                                     [](RankItem& row, int index) { row.SetItemData(index); });
        rankListView->locked = true;
    }
    if (btn_Back) {
        UIEventListener::GET(*btn_Back).OnClick.Add(this, [this](Object&) {
            AudioManager::Instance().PlaySound(AudioType::click);
            ClosePanel();
        });
    }
}

void UIRankPanel::OnEnter() {
    Owner().SetActive(true);
    Owner().SetLocalPosition(kZero);
    CanvasGroup& group = Owner().GetOrAdd<CanvasGroup>();
    // A close's fade that has yet to finish would hide the board again.
    KillTweens(&group);
    group.SetAlpha(1);
    group.blocksHits = true;
    TweenAlpha(&group, 1, kFadeSeconds);
    // The scrolling is put off to the end of the frame, which gives the list the rest of the frame
    // to get its rows.
    StartRoutine(WaitEndOfFrame());
}

void UIRankPanel::OnExit() {
    // Both tweens stop with the panel, so the count and the ticking sounds don't run on behind a
    // closed board.
    countTween.Kill();
    driveTween.Kill();
    if (const Ref<CanvasGroup> group = Owner().GetBelow<CanvasGroup>(Search::IncludeInactive)) {
        // As the fade takes no time, it serves to switch the panel off from its completion.
        TweenAlpha(group, 0, 0).OnComplete(this, [this] { Owner().SetActive(false); });
    }
}

void UIRankPanel::ClosePanel() {
    // Cleared before the base class closes the panel, so the hub no longer counts the board as
    // shown while it closes.
    MediumManager::Instance().isShowRankPanel = false;
    UIBase::ClosePanel();
}

Routine UIRankPanel::WaitEndOfFrame() {
    co_await EndOfFrame();
    SetMyData();
}

void UIRankPanel::FillMyRow() {
    if (!MyRank) return;
    const PlayerData& player = Player();
    SetText(MyRank->text_Name, player.PlayerName);
    SetSprite(MyRank->image_Country, SpriteAtlasEnum::CountryAtlas, player.PlayerFlag);
    SetSprite(MyRank->image_Avatar, SpriteAtlasEnum::AvatarAtlas, player.PlayerAvatar);
    // Still the stored rank, which is where the count in SetMyData begins; the power beside it is
    // already the current one.
    SetText(MyRank->text_Rank, std::to_string(player.NowRank));
    SetText(MyRank->text_Power, std::to_string(player.PlayerPower));
    SetText(MyRank->text_Level, std::to_string(player.PlayerLevel));
    MyRank->SetRankIcon();
}

void UIRankPanel::SetMyData() {
    FillMyRow();
    PlayerData& player = Player();
    const int total = Save().totalRank;
    const ranking::RankChange change =
        ranking::PlanRankChange(player.NowRank, Save().LastRankPower, player.PlayerPower, total);
    // With the same power there is nothing to animate: the list goes straight to its row, and
    // neither the rank nor the power is stored.
    if (!change.changed) {
        MarkChange(change);
        if (rankListView) rankListView->JumpTo(change.jumpRow);
        return;
    }
    const int from = player.NowRank;
    const int to = change.newRank;
    const Ref<Text> rankText = MyRank ? MyRank->text_Rank : nullptr;
    // The tween runs in fractions and the label rounds them, so from 120 to 100 it passes through
    // whole ranks only.
    countTween = TweenNumber(this, static_cast<float>(from), static_cast<float>(to), kCountSeconds,
                             [rankText](float rank) { SetText(rankText, std::to_string(RoundToInt(rank))); });
    const int power = player.PlayerPower;
    // The tween's value is ignored. It works as a clock of the same length as the count, calling
    // UpdateListItem as it runs and storing the result at its end.
    driveTween = TweenNumber(this, 0, static_cast<float>(from - to), kCountSeconds, [](float) {
                 }).OnUpdate(this, [this] {
                       UpdateListItem();
                   }).OnComplete(this, [to, power] {
        // Stored together, and only here. Until LastRankPower is written, the next entry finds the
        // power changed and plans the animation again.
        Player().NowRank = to;
        Save().LastRankPower = power;
    });
    // The curve is read from its beginning for each animation, whatever an earlier one left in the
    // timers.
    tempTime = 0;
    tempTime2 = 0;
    MarkChange(change);
    if (!rankListView) return;
    // The jump sets the starting row, up to 50 rows away, and the snap then travels from there to
    // the final row. In the other order the jump would break off the travel.
    rankListView->JumpTo(change.jumpRow);
    rankListView->SnapTo(change.snapRow, kSnapSpeed, curve);
}

// The arrow and the places gained or lost beside the player's row; neither when the rank stays.
void UIRankPanel::MarkChange(const ranking::RankChange& change) const {
    if (!MyRank) return;
    Show(MyRank->image_Up, change.changed && change.rose);
    Show(MyRank->image_Down, change.changed && !change.rose);
    if (MyRank->text_AddRank) MyRank->text_AddRank->Owner().SetActive(change.changed);
    // The text is set only for a change; otherwise its object is hidden and the old text doesn't
    // matter.
    if (change.changed) SetText(MyRank->text_AddRank, change.addText);
}

// Plays ticks at a rate taken from the curve that also shapes the list's travel, so sound and
// movement quicken and slow together. At pace 1 a tick comes after more than 0.1 seconds, at pace
// 2 after more than 0.05. At 0 or below there is no tick, which also avoids the division.
void UIRankPanel::UpdateListItem() {
    tempTime += Time::Delta();
    tempTime2 += Time::Delta();
    const float pace = curve.Evaluate(tempTime);
    if (pace > 0 && tempTime2 > kTickSeconds / pace) {
        AudioManager::Instance().PlaySound(AudioType::citiao);
        tempTime2 = 0;
    }
}

void SetTexture::Describe(Fields<SetTexture>& fields) {
    fields.Include<Graphic>();
    fields.Add("fill", &SetTexture::fill);
    fields.Add("thickness", &SetTexture::thickness);
    fields.Add("sides", &SetTexture::sides);
    fields.Add("rotation", &SetTexture::rotation);
    fields.Add("VerticesDistances", &SetTexture::VerticesDistances);
}

// Keeps the distances. If their number no longer fits the new count, RadarQuads draws with full
// distances instead.
void SetTexture::DrawPolygon(int count) { sides = count; }

// Pass count + 1 distances. The last is a closing entry whose value doesn't matter, as RadarQuads
// overwrites it with the first.
void SetTexture::DrawPolygon(int count, std::vector<float> distances) {
    sides = count;
    VerticesDistances = std::move(distances);
}

void SetTexture::DrawPolygon(int count, std::vector<float> distances, float angle) {
    DrawPolygon(count, std::move(distances));
    rotation = angle;
}

void SetTexture::Paint(Painter& painter) const {
    const Area& area = painter.GetArea();
    // The shorter side sets the size, so the chart fits an area that isn't square: 200 by 100
    // gives 100, and with pivot 0.5 a radius of 50.
    const float size = std::min(area.Size().x, area.Size().y);
    // No thicker than half the size and never negative, whatever the scene sets.
    const float band = std::clamp(thickness, 0.f, size / 2);
    const Vec2 centre = area.Center();
    const Vec2 pivot = Rect::Of(Owner()).Pivot();
    const Color shade = GetColor();
    for (const auto& quad : ranking::RadarQuads(sides, VerticesDistances, size, pivot.x, band, rotation, fill)) {
        // RadarQuads works around zero, so the centre is added to each corner here.
        const PaintVertex corners[] = {{centre + quad[0], shade, {0, 1}},
                                       {centre + quad[1], shade, {1, 1}},
                                       {centre + quad[2], shade, {1, 0}},
                                       {centre + quad[3], shade, {0, 0}}};
        painter.Polygon(corners);
    }
}

void RankMatchInfor::Describe(Fields<RankMatchInfor>& fields) {
    fields.Add("_setTextureOne", &RankMatchInfor::_setTextureOne);
    fields.Add("_setTextureTwo", &RankMatchInfor::_setTextureTwo);
    fields.Add("_killCount", &RankMatchInfor::_killCount);
    fields.Add("_deathCount", &RankMatchInfor::_deathCount);
    fields.Add("_headCount", &RankMatchInfor::_headCount);
    fields.Add("_accurCount", &RankMatchInfor::_accurCount);
    fields.Add("_surviveCount", &RankMatchInfor::_surviveCount);
}

void RankMatchInfor::OnEnable() {
    const MediumManager& hub = MediumManager::Instance();
    const PlayerData& player = Player();
    const ranking::RankStatistics stats =
        ranking::Statistics(std::max(player.PlayerLevel, 1), Save().KillCount, Save().DeathCount, Save().HeadShotCount,
                            hub.GetGunFinalPropValueByID(player.MainWeapon), hub.GetPlayerFinalPropValue());
    const auto texts = stats.Texts();
    // Must keep the order of the ratios in Statistics: kills, deaths, head shots, weapon,
    // survival.
    const Ref<Text> labels[] = {_killCount, _deathCount, _headCount, _accurCount, _surviveCount};
    for (size_t i = 0; i < texts.size(); ++i) SetText(labels[i], texts[i]);
    // The labels show the true ratio and the charts a clamped one: 1.3 reads "130%" but reaches
    // only the chart's edge.
    const auto d = stats.ChartDistances();
    StartRoutine(SetTextureDistances(d[0], d[1], d[2], d[3], d[4]));
}

Routine RankMatchInfor::SetTextureDistances(float kill, float death, float head, float accur, float survive) {
    co_await NextFrame();
    for (const Ref<SetTexture>& chart : {_setTextureOne, _setTextureTwo}) {
        if (!chart) continue;
        std::vector<float>& d = chart->VerticesDistances;
        // Five corners and the closing entry, as RadarQuads expects for five sides. The sixth is
        // not filled in below because RadarQuads copies the first over it.
        if (d.size() < 6) d.resize(6, 1.f);
        d[0] = kill;
        d[1] = death;
        d[2] = head;
        d[3] = accur;
        d[4] = survive;
        // The distances were written straight into the chart's field. Switching the chart off for
        // a frame and on again makes it come back with the new values.
        chart->SetEnabled(false);
    }
    co_await NextFrame();
    for (const Ref<SetTexture>& chart : {_setTextureOne, _setTextureTwo})
        if (chart) chart->SetEnabled(true);
}

void RankStarItem::Describe(Fields<RankStarItem>& fields) {
    fields.Add("_lightStar", &RankStarItem::_lightStar);
    fields.Add("_unlightStar", &RankStarItem::_unlightStar);
    fields.Add("_lightEffect", &RankStarItem::_lightEffect);
}

void RankStarItem::Init() {
    _lightStar = Owner().Find("Light");
    _lightImg = _lightStar ? _lightStar->Get<Image>() : nullptr;
    // Recorded while the star is untouched, because the fade in StarShow changes the image's alpha
    // and this is the colour to return to.
    if (_lightImg) _lightColor = _lightImg->GetColor();
    _unlightStar = Owner().Find("Unlight");
    _lightEffect = Owner().Find("LightEffect");
    StarShowInit(false);
}

// Sets the state at once, without sound or animation, and undoes the growth and fade that StarShow
// may have left behind.
void RankStarItem::StarShowInit(bool active) {
    Show(_lightStar, active);
    Show(_unlightStar, !active);
    if (_lightStar) _lightStar->SetLocalScale(1);
    if (_lightImg) _lightImg->SetColor(_lightColor);
}

// Lighting up is immediate, with effect and sound. Going out takes kStarFadeSeconds, and the unlit
// star appears only when the lit one has faded.
void RankStarItem::StarShow(bool active) {
    if (active) {
        Show(_lightEffect, true);
        Show(_lightStar, true);
        Show(_unlightStar, false);
        AudioManager::Instance().PlaySound(AudioType::citiao);
        return;
    }
    if (!_lightStar) return;
    TweenScale(_lightStar, kStarGrowth, kStarFadeSeconds);
    if (!_lightImg) return;
    TweenAlpha(_lightImg, 0, kStarFadeSeconds).OnComplete(this, [this] {
        // Hidden before scale and colour are put back, so the star doesn't flash up at full
        // strength, and is ready for the next lighting.
        Show(_lightStar, false);
        _lightStar->SetLocalScale(1);
        _lightImg->SetColor(_lightColor);
        Show(_unlightStar, true);
    });
}

}  // namespace qm
