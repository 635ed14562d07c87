// The leaderboard: the player's world rank, earned by the power rating, among rows made up on the fly. When the power
// has changed since the board was last shown, the rank counts to its new value while the board scrolls there with a
// ticking sound. Beside it stand the rank statistics with their two radar charts, and here too is the rank star that
// the rank-match lobby and the star flight light up.
#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "game/framework/UIBase.h"

namespace qm {

namespace ranking {
struct RankChange;
}

class RankItem : public Component {
public:
    static void Describe(Fields<RankItem>& fields);

    void Init() {}
    /// Row `itemIndex` from the top: a made-up rival with a new name, flag and avatar each time it is filled.
    void SetItemData(int itemIndex);
    /// The rank atlas icon of the player's rank level.
    void SetRankIcon();

    Ref<Image> image_Country;
    Ref<Image> image_Avatar;
    Ref<Image> image_Rank;
    Ref<Text> text_Name;
    Ref<Text> text_Rank;
    Ref<Text> text_Power;
    Ref<Text> text_AddRank;
    Ref<Object> image_Up;
    Ref<Object> image_Down;
    Ref<Text> text_Level;
};

class UIRankPanel : public UIBase {
public:
    static void Describe(Fields<UIRankPanel>& fields);

    void OnEnter() override;
    void OnExit() override;
    /// Lets the menu's own prompts run again.
    void ClosePanel() override;
    void SetMyData();
    void UpdateListItem();
    Routine WaitEndOfFrame();

    Ref<RecyclingList> List() const { return rankListView; }

private:
    void Start() override;
    void FillMyRow();
    void MarkChange(const ranking::RankChange& change) const;

    Ref<RecyclingList> rankListView;
    Curve curve = 1.f;
    Ref<RankItem> MyRank;
    Ref<Object> btn_Back;
    float tempTime = 0;   // seconds
    float tempTime2 = 0;  // seconds
    Tween countTween;
    Tween driveTween;
};

/// A filled or outlined polygon whose corners lie at their own share of the radius.
class SetTexture : public Graphic {
public:
    static void Describe(Fields<SetTexture>& fields);

    void DrawPolygon(int count);
    void DrawPolygon(int count, std::vector<float> distances);
    void DrawPolygon(int count, std::vector<float> distances, float angle);
    void Paint(Painter& painter) const override;

    bool fill = true;
    float thickness = 5;
    int sides = 3;
    float rotation = 0;  // degrees
    std::vector<float> VerticesDistances{0, 0, 0};
};

/// Five ratios of the player's record as per cent values and as two radar charts.
class RankMatchInfor : public Component {
public:
    static void Describe(Fields<RankMatchInfor>& fields);

    Routine SetTextureDistances(float kill, float death, float head, float accur, float survive);

private:
    void OnEnable() override;

    Ref<SetTexture> _setTextureOne;
    Ref<SetTexture> _setTextureTwo;
    Ref<Text> _killCount;
    Ref<Text> _deathCount;
    Ref<Text> _headCount;
    Ref<Text> _accurCount;
    Ref<Text> _surviveCount;
};

class RankStarItem : public Component {
public:
    static void Describe(Fields<RankStarItem>& fields);

    void Init();
    void StarShowInit(bool active);
    void StarShow(bool active);

private:
    Ref<Object> _lightStar;
    Ref<Image> _lightImg;
    /// What the template tints the lit star, which a fade out must give back.
    Color _lightColor = kWhite;
    Ref<Object> _unlightStar;
    Ref<Object> _lightEffect;
};

}  // namespace qm
