/*
 * Each control writes its change straight into the system data of the save, so closing has nothing
 * left to store. The first entry builds the switch rows from one template, and later entries only
 * bring the slider back to the saved value. A row shows its saved state when set up and flips it
 * on a press, ignoring presses while its knob slides. Quality steps act on the renderer at once,
 * and a change of language makes the labels set their text again.
 */
#include "game/menu/UISettingPanel.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Tween.h"
#include "game/data/MediumManager.h"
#include "game/data/SaveData.h"
#include "game/framework/AudioManager.h"
#include "game/menu/PanelKit.h"

namespace qm {

QM_COMPONENT(PictureQuality);
QM_COMPONENT(SettingItem);
QM_COMPONENT(UISettingPanel);

namespace {

constexpr float kKnobX = 47.5f;
constexpr float kKnobSeconds = 0.1f;
// A position in kLanguageCodes, not a language code.
constexpr int kEnglish = 2;

struct QualityStep {
    int intPricture;
    float share;
};
/// Low, middle and high: the engine's quality level and the share of the recorded screen size drawn.
constexpr std::array<QualityStep, 3> kQualitySteps{{{1, 0.75f}, {4, 0.9f}, {6, 1.f}}};

}  // namespace

void PictureQuality::Describe(Fields<PictureQuality>& fields) {
    fields.Add("_font", &PictureQuality::_font);
    fields.Add("_frame", &PictureQuality::_frame);
    fields.Add("selectedColor", &PictureQuality::selectedColor);
    fields.Add("plainColor", &PictureQuality::plainColor);
}

void PictureQuality::Picture(bool selected) {
    if (_font) _font->SetColor(selected ? selectedColor : plainColor);
    Show(_frame, selected);
}

void SettingItem::Describe(Fields<SettingItem>& fields) {
    fields.Add("text_Content", &SettingItem::text_Content);
    fields.Add("btn_Click", &SettingItem::btn_Click);
    fields.Add("Image_Status", &SettingItem::Image_Status);
    fields.Add("text_Status", &SettingItem::text_Status);
}

// A press passes true and flips the setting, while Init passes false and only shows it.
void SettingItem::Awake() {
    OnClick(btn_Click, *this, [this] { SetPropValue(true); });
}

void SettingItem::Init(int id) {
    ID = id;
    save = &SaveData::Instance();
    SetPropValue(false);
    if (!text_Content) return;
    static const std::array<std::string, 3> kKeys{"1023", "1024", "AUTOMATIC SHOOTING:"};
    // Id 2 gives index 1, the key "1024". Ids outside 1 to 3 are clamped, so 0 reads the first key
    // and 5 the last.
    text_Content->m_key = kKeys.at(std::clamp(id, 1, 3) - 1);
    text_Content->SetValue();
}

void SettingItem::SetPropValue(bool needChange) {
    Click();
    // Presses are dropped while the knob is moving, and before Init has supplied the save.
    if (isChange || !save) return;
    SystemData& settings = Made(save->SystemData);
    switch (ID) {
        case 3:
            // Row 3 hides itself as soon as Init calls this, so it is built but not seen.
            Owner().SetActive(false);
            break;
        case 2:
            if (needChange) settings.MuteEffect = !settings.MuteEffect;
            SetStatus(needChange, settings.MuteEffect);
            break;
        case 1:
            if (needChange) settings.MuteBgm = !settings.MuteBgm;
            SetStatus(needChange, settings.MuteBgm);
            // Called after the mute flag is written, so the new value is already in the settings.
            AudioManager::Instance().ChangeBgm(AudioType::mainbgm);
            break;
        default:
            break;
    }
}

void SettingItem::SetStatus(bool needChange, bool muted) {
    // Each way out of this method must clear the flag again, or the row would ignore every later
    // press. The slide clears it when it completes.
    isChange = true;
    const std::vector<Asset<Sprite>>& sprites = MediumManager::Instance().SwitchSpriteList;
    // Sprite 0 stands for on and sprite 1 for muted. A shorter list leaves the picture as it is.
    if (Image_Status && sprites.size() >= 2) Image_Status->SetSprite(sprites[muted ? 1 : 0]);
    if (text_Status) text_Status->SetText(muted ? "OFF" : "ON");
    if (!Image_Status) {
        isChange = false;
        return;
    }
    // Muted puts the knob at 47.5 and on puts it at -47.5. Setup places it there directly, while a
    // press slides it over a tenth of a second.
    const float x = muted ? kKnobX : -kKnobX;
    if (!needChange) {
        Object& knob = Image_Status->Owner();
        knob.SetLocalPosition({x, knob.LocalPosition().y, knob.LocalPosition().z});
        isChange = false;
        return;
    }
    TweenLocalX(&Image_Status->Owner(), x, kKnobSeconds).Unscaled().OnComplete(this, [this] { isChange = false; });
}

void UISettingPanel::Describe(Fields<UISettingPanel>& fields) {
    fields.Add("settingItem", &UISettingPanel::settingItem);
    fields.Add("SettingParent", &UISettingPanel::SettingParent);
    fields.Add("SensitivitySlider", &UISettingPanel::SensitivitySlider);
    fields.Add("Text_Sensitivity", &UISettingPanel::Text_Sensitivity);
    fields.Add("btn_Close", &UISettingPanel::btn_Close);
    fields.Add("btn_Back", &UISettingPanel::btn_Back);
    fields.Add("btn_Save", &UISettingPanel::btn_Save);
    fields.Add("_pictureQuality", &UISettingPanel::_pictureQuality);
    fields.Add("btn_LOW", &UISettingPanel::btn_LOW);
    fields.Add("btn_MID", &UISettingPanel::btn_MID);
    fields.Add("btn_NEW", &UISettingPanel::btn_NEW);
    fields.Add("dropdown_Language", &UISettingPanel::dropdown_Language);
}

// Turns a saved code into its position in the dropdown. An unknown code falls back to index 2.
int UISettingPanel::LanguageIndex(int code) {
    const auto found = std::ranges::find(kLanguageCodes, code);
    return found == kLanguageCodes.end() ? kEnglish : static_cast<int>(found - kLanguageCodes.begin());
}

void UISettingPanel::Start() {
    // Save only closes the panel, like the other two, because the settings are stored as they
    // change.
    for (const Ref<Object>& button : {btn_Close, btn_Back, btn_Save}) OnClick(button, *this, [this] { ClosePanel(); });
    OnClick(btn_LOW, *this, [this] { LOWQualityClick(); });
    OnClick(btn_MID, *this, [this] { MIDQualityClick(); });
    OnClick(btn_NEW, *this, [this] { NEWQualityClick(); });
    if (dropdown_Language) dropdown_Language->changed.Add(this, [this](int index) { LanguageChanged(index); });
    if (SensitivitySlider) SensitivitySlider->changed.Add(this, [this](float value) { SetSensitivity(value); });
    _pictureQualities.clear();
    if (_pictureQuality) {
        for (int i = 0; i < _pictureQuality->ChildCount(); ++i) {
            // The order of the children gives each mark its step, as Quality compares the index
            // here with the saved one.
            if (const Ref<PictureQuality> mark = _pictureQuality->Child(i).Get<PictureQuality>())
                _pictureQualities.push_back(mark);
        }
    }
    Quality();
    if (dropdown_Language) dropdown_Language->SetValue(LanguageIndex(Made(SaveData::Instance().SystemData).Language));
}

void UISettingPanel::OnEnter() {
    UIBase::OnEnter();
    ShowInPlace();
    // A null save marks the first entry, so the rows are built once per panel.
    if (!save) {
        save = &SaveData::Instance();
        AddItem();
    }
    SetSensitivity(Made(save->SystemData).SensitivityValue);
}

void UISettingPanel::OnExit() {
    UIBase::OnExit();
    HideAway();
}

void UISettingPanel::ClosePanel() {
    UIBase::ClosePanel();
    Click();
}

void UISettingPanel::AddItem() {
    if (!settingItem || !SettingParent) return;
    // The copies are made before the template becomes row 1, so they are taken from a row that
    // Init has not yet given an ID, a label or a knob position.
    for (int id : {2, 3}) {
        Object& copy = Duplicate(*settingItem, {.parent = SettingParent});
        copy.SetName(Format("settingItem{}", id));
        if (const Ref<SettingItem> row = copy.Get<SettingItem>()) row->Init(id);
    }
    if (const Ref<SettingItem> first = settingItem->Get<SettingItem>()) first->Init(1);
}

void UISettingPanel::Quality() {
    const int saved = Made(SaveData::Instance().SystemData).PrictureMass;
    for (int i = 0; i < static_cast<int>(_pictureQualities.size()); ++i) {
        if (_pictureQualities[i]) _pictureQualities[i]->Picture(i == saved);
    }
}

// The window stays as the player made it; the share of it that the world is drawn at follows the step.
void UISettingPanel::QualityClick(int step) {
    SystemData& settings = Made(SaveData::Instance().SystemData);
    // Stored before Quality runs, since that reads the step back from the save to choose the mark.
    // The step also indexes kQualitySteps, so it must be 0, 1 or 2.
    settings.PrictureMass = step;
    Quality();
    const QualityStep& chosen = kQualitySteps.at(step);
    settings.IntPricture = chosen.intPricture;
    Renderer& renderer = SystemOf<Renderer>();
    renderer.SetQuality(chosen.intPricture);
    // With no width recorded the share is left alone, which also avoids a division by zero.
    if (settings.Width > 0) {
        // Cutting to whole pixels and dividing back makes the share match a whole width. At a
        // width of 1366, the middle step gives 1229.4, cut to 1229, and a share of about 0.8997.
        const int width = static_cast<int>(static_cast<float>(settings.Width) * chosen.share);
        renderer.SetRenderShare(static_cast<float>(width) / static_cast<float>(settings.Width));
    }
}

void UISettingPanel::SetSensitivity(float value) {
    // Without a slider nothing is shown or stored, so the saved sensitivity stays as it was.
    if (!SensitivitySlider) return;
    SensitivitySlider->SetValue(value);
    // A slider value of 0.35 is shown as "35%".
    if (Text_Sensitivity) Text_Sensitivity->SetText(std::to_string(RoundToInt(SensitivitySlider->Value() * 100)) + "%");
    Made(SaveData::Instance().SystemData).SensitivityValue = value;
}

void UISettingPanel::LanguageChanged(int index) {
    if (index >= 0 && index < static_cast<int>(kLanguageCodes.size()))
        Made(SaveData::Instance().SystemData).Language = kLanguageCodes[index];
    // Labels already in the scene must set their text again to follow the new language. An index
    // out of range keeps the old language, but the labels are still refreshed.
    for (const Ref<mTextAdd>& label : Scene::FindComponents<mTextAdd>()) label->SetValue();
}

}  // namespace qm
