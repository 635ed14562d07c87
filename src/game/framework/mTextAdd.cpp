#include "game/framework/mTextAdd.h"

#include "game/data/MediumManager.h"
#include "game/data/SaveData.h"

namespace qm {

QM_COMPONENT(mTextAdd);

namespace {
/// The platform's code for Russian, which the labels' own face is not trusted with.
constexpr int kRussian = 30;
}  // namespace

void mTextAdd::SetValue() {
    const Ref<Text> label = Get<Text>();
    if (!label) return;
    if (!initFont) initFont = label->style.family;
    label->SetText(MediumManager::Instance().GetLocalText(m_key) + followText);
    const std::optional<SystemData>& settings = SaveData::Instance().SystemData;
    label->style.family = settings && settings->Language == kRussian ? FontFamily::Plain : *initFont;
}

void mTextAdd::SetValue(std::string key, std::string addText) {
    m_key = std::move(key);
    followText = std::move(addText);
    SetValue();
}

}  // namespace qm
