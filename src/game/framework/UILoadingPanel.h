// The loading screen, through which every change of scene passes. At start-up it loads the sprite atlases and waits
// for the data hub and for the shaders to be warmed; before a battle it pre-warms the pool and shows the participants'
// cards; before the menu it goes on at once. The next scene appears only when the bar is full and all it waited for is
// done.
#pragma once

#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/framework/UIBase.h"

namespace qm {

struct SportPlayerInfo;

/// One participant's card, whose ring fills while the game loads.
class LoadingItem : public Component {
public:
    static void Describe(Fields<LoadingItem>& fields);

    /// The player's card shows the save's face and name and follows the bar; another fills by itself.
    void Init(const SportPlayerInfo& info, bool isPlayer);
    void SetLoadingfillAmount(float amount);

    bool isFinished = true;

private:
    Ref<Image> avatarImg;
    Ref<Image> loadingImg;
    Ref<Text> nameTxt;
};

class UILoadingPanel : public UIBase {
public:
    static void Describe(Fields<UILoadingPanel>& fields);

    /// Shows a percentage, with two decimals, on the label and the bar.
    void SetLoadingPercentage(float percent);
    void LoadSceneImmidently();
    /// There is no routine of that name, which is said in the log.
    void ShowProgressBar(int id);
    /// Waits for the scene load under way.
    Routine LoadAssets();

protected:
    void Start() override;

private:
    void Update() override;

    Routine LoadAtlases();
    Routine PrepareBattle();
    Routine LoadTarget();
    void ShowRankCards();
    void ShowFightCards();
    void CoverWithBackground();
    void ShowPercent(float fraction);
    bool MayAppear() const;

    Ref<Text> text_Percent;
    Ref<Text> text_Tips;
    Ref<Slider> processBar;
    Ref<Object> matchPanel;
    Ref<Object> leftRect;
    Ref<Object> rightRect;
    Ref<Image> bg;
    /// Pre-warmed in this order before a battle.
    std::vector<Asset<Template>> LoadObjects;

    std::vector<Ref<LoadingItem>> leftLoadingItems;
    std::vector<Ref<LoadingItem>> rightLoadingItems;
    Ref<LoadingItem> playerItem;
    Asset<SceneLoad> async;
    bool isMatchLoading = false;
    bool isLoadingGameObjects = false;
    int loadedCount = 0;
    int totalCount = 0;
    /// 0 to 100: the scene load's share, smoothed.
    float nowProcess = 0;
    /// What the bar stands on.
    float value = 0;
    float beishu = 1;
};

}  // namespace qm
