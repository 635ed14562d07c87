/*
 * Shows one choice of several on a label and offers the rest in a list that opens on a click.
 * Options set by code and clicks on rows both end in SetValue, which keeps the index in range,
 * writes the label and raises the signal. Rows are made when the list opens and reused afterwards.
 */
#include "engine/ui/Dropdown.h"

#include "engine/scene/Template.h"
#include "engine/ui/Walk.h"

namespace qm {

QM_COMPONENT(Dropdown);

void Dropdown::Describe(Fields<Dropdown>& fields) {
    fields.Include<Control>();
    fields.Require("label", &Dropdown::label);
    fields.Require("list", &Dropdown::list);
    fields.Require("option", &Dropdown::option);
    fields.Add("options", &Dropdown::options);
    fields.Add("value", &Dropdown::value);
}

void Dropdown::Awake() {
    // Taken before the list can be lifted, as every opening starts from here.
    listHome = list->AnchoredPosition();
    option->Owner().SetActive(false);
    Close();
    SetValue(value);
}

void Dropdown::OnDisable() {
    Control::OnDisable();
    if (list) Close();
}

void Dropdown::SetValue(int index) {
    index = options.empty() ? 0 : Clamp(index, 0, static_cast<int>(options.size()) - 1);
    label->SetText(options.empty() ? "" : options[index]);
    // The new value is stored before the signal, so handlers already read it. With three options,
    // 5 becomes 2 and raises changed(2).
    if (std::exchange(value, index) != index) changed(index);
}

void Dropdown::SetOptions(std::vector<std::string> texts) {
    options = std::move(texts);
    Close();
    SetValue(value);
}

void Dropdown::Open() {
    MakeRows();
    list->Owner().SetActive(true);
    ArrangeBelow(list->Owner());
    KeepListOnScreen();
}

void Dropdown::MakeRows() {
    // Rows are only ever added; surplus ones are hidden below.
    while (rows.size() < options.size()) {
        const int index = static_cast<int>(rows.size());
        Object& row = *rows.emplace_back(Duplicate(option->Owner(), {.parent = option->Owner().Parent()}));
        row.SetName(Format("Option{}", index));
        row.Get<Button>()->clicked.Add(this, [this, index] {
            Close();
            SetValue(index);
        });
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i]->SetActive(i < options.size());
        if (i < options.size()) rows[i]->GetBelow<Text>()->SetText(options[i]);
        if (const Ref<Object> mark = rows[i]->FindBelow("Mark")) mark->SetActive(static_cast<int>(i) == value);
    }
}

void Dropdown::KeepListOnScreen() {
    list->SetAnchoredPosition(listHome);
    const Area area = WorldAreaOf(list->Owner());
    // A bottom edge at -30 gives a lift of 30, but never past the top: a list too tall loses its
    // lower end.
    const float lift = std::min(std::max(-area.min.y, 0.f), ScreenArea().max.y - area.max.y);
    list->Owner().Move({0, lift, 0});
}

}  // namespace qm
