// The stage panel: a list of the zombie stages, the ten mission buttons of the selected stage, the best stars and
// the three star rewards of the selected mission, and the start button that launches it.
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "game/framework/UIBase.h"

namespace qm {

class MissionRewardItem;
class SaveData;

/// One mission button. Locked, open, or open and selected.
class MissionItem : public Component {
public:
    static void Describe(Fields<MissionItem>& fields);

    void InitMission(int stage, int mission, bool isLock);
    void SelectMission(bool active);
    void MissionClick();

    int StageID = 1;
    int MissionID = 1;

private:
    void Start() override;

    Ref<Object> _finish;
    Ref<Object> _current;
    Ref<Object> _lock;
    Ref<Text> _missionText;
    Color _unlockColor = kWhite;
    Color _LockColor = kWhite;
    bool _isLock = false;
    Ref<Image> _img;
};

/// One cell of the stage list.
class StageItem : public Component {
public:
    static void Describe(Fields<StageItem>& fields);

    void Init();
    void Fresh(int index);
    void ShowStageNumber();
    void SetMissionText(int mission);
    void Select();

private:
    Ref<Object> _lockImg;
    Ref<Text> _missionText;
    Ref<Object> _stageName;
    Ref<Object> _unSelect;
    Ref<Image> _bg;
    int _stageID = 1;
    std::array<Ref<Image>, 3> digits;
};

class UIStagePanel : public UIBase {
public:
    static void Describe(Fields<UIStagePanel>& fields);

    void OnEnter() override;
    void OnExit() override;

    void FreshStageList();
    void FreshMissionPanel();
    void FreshMissionInfo();
    /// Starts the selected mission; it reads nothing of the panel, so the home tab starts a stage through it too.
    static void StartBtnClick();

private:
    void Start() override;
    void OnDestroy() override;
    void Listen(bool on);
    void InitStageList();
    Routine MoveToSelectStage();
    MissionItem* SelectedMission() const;

    Ref<RecyclingList> _stageLoopList;
    Ref<Object> _missionsParent;
    Ref<Text> _stageText;
    Ref<Text> _missionText;
    Ref<Object> _starParent;
    Ref<Object> _startBtn;
    Ref<Object> _backBtn;
    Ref<Object> _missionRewardParent;
    Ref<Image> _rightBgImg;
    std::vector<Ref<MissionItem>> _missionItemList;
    std::vector<Ref<Object>> _starList;
    std::vector<Ref<MissionRewardItem>> _missionRewardList;
    SaveData* save = nullptr;
    bool listening = false;
};

/// Fits a stage picture to its sprite's shape and makes it cover its parent.
void CoverParent(Image& picture);

}  // namespace qm
