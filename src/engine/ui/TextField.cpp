/*
 * Edits one line of UTF-8 text from the keyboard and shows it in a label. `Focus` claims the
 * keyboard, `Update` turns keystrokes into edits and caret moves, and `Unfocus` releases the
 * keyboard and raises `finished`. Typing, deleting and `SetText` go through `Replace`, which keeps
 * the text, the label and the caret in step. The caret is a byte offset that has to stay on the
 * first byte of a character or at the end of the text.
 */
#include "engine/ui/TextField.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/ui/Ui.h"

namespace qm {
namespace {

constexpr float kBlinkSeconds = 1;

// In UTF-8 the later bytes of a character have the form 10xxxxxx. Of C3 A9, one character, only C3
// counts.
bool BeginsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

/// As much of `text` as there is room for, without control characters.
std::string Admit(std::string_view text, ptrdiff_t room) {
    std::string admitted;
    for (const char byte : text) {
        if (static_cast<unsigned char>(byte) < 0x20 || byte == 0x7F) continue;
        // Room is spent on first bytes alone, so a character is never cut in half. With room for
        // 1, C3 A9 is admitted whole and the next character ends the loop.
        if (BeginsCharacter(byte) && room-- <= 0) break;
        admitted += byte;
    }
    return admitted;
}

}  // namespace

QM_COMPONENT(TextField);

void TextField::Describe(Fields<TextField>& fields) {
    fields.Include<Control>();
    fields.Require("label", &TextField::label);
    fields.Add("placeholder", &TextField::placeholder);
    fields.Add("caret", &TextField::caret);
    fields.Add("whenFocused", &TextField::whenFocused);
    fields.Add("limit", &TextField::limit);
    fields.Add("text", &TextField::text);
}

void TextField::Awake() {
    // With tags read as markup, the label would not show the text as typed.
    label->style.rich = false;
    label->style.wrap = false;
    label->SetText(text);
}

void TextField::OnDisable() {
    Control::OnDisable();
    Unfocus();
}

void TextField::SetText(std::string_view value) { Replace(0, text.size(), value); }

void TextField::Focus() {
    // The flag is set only on a live field. When it was set already, the early return keeps the
    // caret where a press put it.
    if (!IsLive() || std::exchange(isFocused, true)) return;
    // `Update` drops the focus as soon as something else is selected.
    Ui::Select(Owner());
    Input::ClaimKeyboard(*this);
    caretOffset = text.size();
    blinkStart = Time::UnscaledNow();
}

void TextField::Unfocus() {
    // Cleared before `finished` is raised, so a listener that calls `Unfocus` again does nothing.
    if (!std::exchange(isFocused, false)) return;
    Input::ReleaseKeyboard(*this);
    // A copy, which stays the same if a listener sets new text.
    finished(std::string(text));
}

void TextField::OnPointerDown(const Pointer& pointer) {
    Control::OnPointerDown(pointer);
    // The press that brings the focus leaves the caret at the end; only later ones place it.
    if (isFocused) {
        const Vec2 point = pointer.PositionIn(label->Owner()) - AreaOf(label->Owner()).min;
        caretOffset = label->Layout()->CaretNear(point).offset;
        blinkStart = Time::UnscaledNow();
    }
    Focus();
}

void TextField::Update() {
    if (!isFocused) return;
    for (const Keystroke& stroke : Input::Keystrokes()) {
        // An earlier stroke, such as Enter, may have ended the focus; the rest are then dropped.
        if (!isFocused) return;
        stroke.text.empty() ? PressKey(stroke.key) : Replace(caretOffset, caretOffset, stroke.text);
        blinkStart = Time::UnscaledNow();
    }
    if (Ui::Selected() != &Owner() || !Ui::IsInteractable(Owner()) || !Ui::IsVisible(Owner())) Unfocus();
}

void TextField::PressKey(Key key) {
    if (key == Key::Backspace) Replace(OffsetBefore(), caretOffset, "");
    if (key == Key::Delete) Replace(caretOffset, OffsetAfter(), "");
    if (key == Key::Left) caretOffset = OffsetBefore();
    if (key == Key::Right) caretOffset = OffsetAfter();
    if (key == Key::Home) caretOffset = 0;
    if (key == Key::End) caretOffset = text.size();
    if (key == Key::Enter || key == Key::Escape) Unfocus();
}

// Needs `from <= to <= text.size()`, both at character boundaries.
void TextField::Replace(size_t from, size_t to, std::string_view with) {
    std::string edited = text.substr(0, from) + text.substr(to);
    // Counted after the removal, so replacing all of a full field has the whole limit to spend.
    // Without a limit the byte count serves, as there are never more characters than bytes.
    const ptrdiff_t room = limit > 0 ? limit - std::ranges::count_if(edited, BeginsCharacter) : std::ssize(with);
    const std::string admitted = Admit(with, room);
    edited.insert(from, admitted);
    caretOffset = from + admitted.size();
    label->SetText(edited);
    // Raised last, when text, label and caret already agree.
    if (std::exchange(text, edited) != edited) changed(edited);
}

size_t TextField::OffsetBefore() const {
    size_t offset = caretOffset;
    while (offset > 0 && !BeginsCharacter(text[--offset])) continue;
    return offset;
}

// At the end of the text the index reads the terminating zero, which counts as a first byte and
// stops the loop.
size_t TextField::OffsetAfter() const {
    size_t offset = caretOffset;
    while (offset < text.size() && !BeginsCharacter(text[++offset])) continue;
    return offset;
}

void TextField::Arrange() {
    if (placeholder) placeholder->SetActive(text.empty() && !isFocused);
    if (whenFocused) whenFocused->SetActive(isFocused);
    if (!caret) return;
    // Lit for the first half of each period: 0.3 seconds after a keystroke it shows, at 0.7 it
    // does not.
    caret->Owner().SetActive(isFocused && Repeat(Time::UnscaledNow() - blinkStart, kBlinkSeconds) < kBlinkSeconds / 2);
    if (!isFocused) return;
    const std::shared_ptr<const TextLayout> layout = label->Layout();
    caret->Cover(AreaOf(label->Owner()).min + layout->CaretAt(caretOffset).position,
                 {caret->GivenSize().x, layout->lineHeight});
}

}  // namespace qm
