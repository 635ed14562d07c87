// The settings: picture quality in three steps, the language, the aiming sensitivity, and the music and sound
// switches. Every change applies and is stored at once; the panel's buttons only close it.
#pragma once

#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/framework/UIBase.h"
#include "game/framework/mTextAdd.h"

namespace qm {

class SaveData;

/// One of the three quality options: its label turns yellow and its frame shows while it is the saved one.
class PictureQuality : public Component {
public:
    static void Describe(Fields<PictureQuality>& fields);

    void Picture(bool selected);

private:
    Ref<Text> _font;
    Ref<Object> _frame;
    /// Yellow and white, as the template names them.
    Color selectedColor = kWhite;
    Color plainColor = kWhite;
};

/// One on/off row: 1 music, 2 sound effects, 3 automatic shooting (never offered, so hidden).
class SettingItem : public Component {
public:
    static void Describe(Fields<SettingItem>& fields);

    void Init(int id);
    /// Shows the row's state, flipping it first when `needChange`. Taps while the knob moves are ignored.
    void SetPropValue(bool needChange);
    void SetStatus(bool needChange, bool muted);

    int ID = 0;

private:
    void Awake() override;

    Ref<mTextAdd> text_Content;
    Ref<Object> btn_Click;
    Ref<Image> Image_Status;
    Ref<Text> text_Status;
    SaveData* save = nullptr;
    bool isChange = false;
};

class UISettingPanel : public UIBase {
public:
    static void Describe(Fields<UISettingPanel>& fields);

    /// The platform's language code of each entry of the language list, in its order.
    static constexpr std::array<int, 8> kLanguageCodes{1, 6, 10, 15, 22, 23, 28, 30};
    /// The list's entry for a stored code; English for a code without an entry.
    static int LanguageIndex(int code);

    void OnEnter() override;
    void OnExit() override;
    void ClosePanel() override;

    void LOWQualityClick() { QualityClick(0); }
    void MIDQualityClick() { QualityClick(1); }
    void NEWQualityClick() { QualityClick(2); }
    void SetSensitivity(float value);
    void LanguageChanged(int index);

private:
    void Start() override;
    void AddItem();
    void Quality();
    /// Step 0, 1 or 2: low, middle, high.
    void QualityClick(int step);

    Ref<Object> settingItem;
    Ref<Object> SettingParent;
    Ref<Slider> SensitivitySlider;
    Ref<Text> Text_Sensitivity;
    Ref<Object> btn_Close;
    Ref<Object> btn_Back;
    Ref<Object> btn_Save;
    Ref<Object> _pictureQuality;
    std::vector<Ref<PictureQuality>> _pictureQualities;
    Ref<Object> btn_LOW;
    Ref<Object> btn_MID;
    Ref<Object> btn_NEW;
    Ref<Dropdown> dropdown_Language;
    SaveData* save = nullptr;
};

}  // namespace qm
