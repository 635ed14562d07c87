// The daily sign-in: three guns over three claims, at most one a calendar day. Each day's cell shows its gun in 3D;
// the next day's cell carries the claim button, and a claim hands the gun to the new-gun panel, which grants it.
#pragma once

#include <optional>

#include "engine/core/DateTime.h"
#include "engine/ui/Image.h"
#include "game/data/ArmoryData.h"
#include "game/framework/UIBase.h"
#include "game/framework/mTextAdd.h"
#include "game/menu/GunShowcase.h"

namespace qm {

class SignInItem : public Component {
public:
    static void Describe(Fields<SignInItem>& fields);

    void Init(const GunData& gun, int index, bool light);
    /// Reads the claim count, the last claim's date and today anew, and shows the cell's state.
    void FreshItem(int index);
    void OnGetBtnClick();
    /// Hands the cell's gun to the new-gun panel with no date check; nothing calls it.
    void UserGift();
    static bool IsOneDay(const DateTime& a, const DateTime& b);

    void HidePreview() const { showcase.Hide(); }
    void ShowPreview() const { showcase.Unhide(); }
    /// Whether the claim can be made from this cell now.
    bool Claimable() const;

private:
    void Awake() override;

    Ref<mTextAdd> _dayName;
    Ref<RawImage> _rewardImg;
    Ref<Object> _getBtn;
    Ref<Object> _getButton;
    Ref<Object> _select;
    Ref<Object> _shade;
    int signNum = 0;
    DateTime signDate;
    DateTime today;
    int day = 0;
    std::optional<GunData> _thisNewGunData;
    GunShowcase showcase{nullptr, nullptr};
};

class UISignInPanel : public UIBase {
public:
    static void Describe(Fields<UISignInPanel>& fields);

    void OnEnter() override;
    void OnPause() override;
    void OnResume() override;
    void OnExit() override;
    void ClosePanel() override;
    void FreshRewardList();

private:
    void Start() override;
    void OnDestroy() override;
    void Listen(bool on);
    void InitSet();
    void ShowPreviews(bool shown) const;

    Ref<Object> btn_Back;
    Ref<Object> _panel;
    std::vector<Ref<SignInItem>> _rewardList;
    bool built = false;
    bool listening = false;
};

}  // namespace qm
