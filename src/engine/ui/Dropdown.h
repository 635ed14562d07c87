// A choice among a few texts, from a list that opens over everything else.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace qm {

/// The list holds a copy of `option` for each text, named "Option0" and up. A click on anything else in it closes it.
class Dropdown final : public Control, public ClickHandler {
public:
    static void Describe(Fields<Dropdown>& fields);

    int Value() const { return value; }
    /// Kept among the options.
    void SetValue(int index);
    const std::vector<std::string>& Options() const { return options; }
    void SetOptions(std::vector<std::string> texts);

    bool IsOpen() const { return list->Owner().IsActiveSelf(); }
    void Open();
    void Close() { list->Owner().SetActive(false); }
    void OnPointerClick(const Pointer&) override { IsOpen() ? Close() : Open(); }

    /// Raised by every change, also by code.
    Signal<int> changed;

private:
    void Awake() override;
    void OnDisable() override;
    void MakeRows();
    void KeepListOnScreen();

    Ref<Text> label;
    Ref<Rect> list;
    Ref<Button> option;
    std::vector<std::string> options;
    int value = 0;

    std::vector<Ref<Object>> rows;
    /// Where the list opens when there is room.
    Vec2 listHome;
};

}  // namespace qm
