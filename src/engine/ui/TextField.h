// One line of text that the player types. While it is the selected element it has the keyboard to itself.
#pragma once

#include "engine/input/Key.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace qm {

class TextField final : public Control {
public:
    static void Describe(Fields<TextField>& fields);

    const std::string& GetText() const { return text; }
    /// Cut to the limit.
    void SetText(std::string_view value);

    bool IsFocused() const { return isFocused; }
    void Focus();
    void Unfocus();

    void OnPointerDown(const Pointer& pointer) override;
    void Arrange() override;

    /// In characters; 0 is none.
    int limit = 0;
    /// Raised by every change, also by code.
    Signal<const std::string&> changed;
    /// It lost the focus: by Enter, by Escape, by a press elsewhere or by being hidden.
    Signal<const std::string&> finished;

private:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

    void PressKey(Key key);
    /// Replaces the bytes between the two offsets, and leaves the caret after what it put there.
    void Replace(size_t from, size_t to, std::string_view with);
    size_t OffsetBefore() const;
    size_t OffsetAfter() const;

    Ref<Text> label;
    Ref<Object> placeholder;
    /// A child of the label.
    Ref<Rect> caret;
    /// Shown while it has the focus.
    Ref<Object> whenFocused;
    std::string text;

    /// In bytes.
    size_t caretOffset = 0;
    float blinkStart = 0;
    bool isFocused = false;
};

}  // namespace qm
