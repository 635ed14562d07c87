/*
 * Turns key presses on the battle screen into taunt events: one key toggles the picker, and six
 * others each broadcast a text and close the picker again. Start settles from the saved mode
 * whether `_mocking` is active, and Update polls the keys.
 */
#include "game/battle/Mocking.h"

#include "engine/controls/Controls.h"
#include "game/data/GameManager.h"
#include "game/data/SaveData.h"
#include "game/framework/EventCenter.h"

namespace qm {

QM_COMPONENT(Mocking);

namespace {

constexpr Key kPickerKey = Key::Tab;
constexpr Key kTauntKeys[] = {Key::Keypad1, Key::Keypad2, Key::Keypad3, Key::Keypad4, Key::Keypad5, Key::Keypad6};

}  // namespace

void Mocking::Describe(Fields<Mocking>& fields) {
    fields.Add("_mocking", &Mocking::_mocking);
    fields.Add("_mockingParent", &Mocking::_mockingParent);
}

void Mocking::Start() {
    const SaveData* save = GameManager::Instance().save;
    // Without a save the mode counts as single, which leaves the control hidden.
    const auto mode = save ? static_cast<GameEnum>(save->GameEnum) : GameEnum::SINGLE_MODE;
    if (_mocking) _mocking->SetActive(mode == GameEnum::MULTIPLAY_MODE || mode == GameEnum::MATCH_MODE);
}

void Mocking::Update() {
    if (Controls::Button(kPickerKey).WasPressed() && _mockingParent)
        _mockingParent->SetActive(!_mockingParent->IsActiveSelf());
    for (int i = 0; i < static_cast<int>(std::size(kTauntKeys)); ++i) {
        if (!Controls::Button(kTauntKeys[i]).WasPressed()) continue;
        // The index counts from 0 and the texts from 1, so Keypad1 sends "sneer1" and Keypad6
        // sends "sneer6".
        EventCenter::Broadcast(EventTypeEnum::AddPhizSettlement, Format("sneer{}", i + 1));
        if (_mockingParent) _mockingParent->SetActive(false);
    }
}

}  // namespace qm
