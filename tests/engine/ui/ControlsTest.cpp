/*
 * Builds small scenes from text, drives them with clicks, drags, keys and typed text, and checks
 * how sliders, dropdowns, switches, tabs, bound clicks and text fields answer. Where a control
 * sends a signal, Record copies what it sends into a vector, so one comparison at the end proves
 * the values, their order and that nothing extra was sent. Pushed input takes effect in the Step
 * that follows, which Type and Tap take themselves.
 */
#include "UiTest.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/TextField.h"
#include "engine/ui/UiTweens.h"

namespace qm::test {
namespace {

/// What a bound click calls.
class Bell : public Component {
public:
    // Registers the method under the text name that a ClickCall's operation is matched against; a
    // name not listed here, such as Sing, is not found.
    static void Describe(Fields<Bell>& fields) { fields.Callable("Ring", &Bell::Ring); }
    void Ring(std::string tune) { rung.push_back(std::move(tune)); }
    std::vector<std::string> rung;
};
QM_COMPONENT(Bell);

class ControlsTest : public UiTest {
protected:
    // The handler keeps a reference, so values must outlive any further sending of the signal.
    // Stripping const and reference from T lets a signal that passes a reference still be
    // collected by value.
    template <class T>
    void Record(Signal<T>& signal, std::vector<std::remove_cvref_t<T>>& values) {
        signal.Add(canvas.Get(), [&values](T value) { values.push_back(value); });
    }
    void Type(std::string text) {
        Input::Push(TextEvent{std::move(text)});
        Step();
    }
    // Press and release go in before a single Step, so WasPressed can still be asked about that
    // same frame afterwards.
    void Tap(Key key) {
        Input::Push(KeyEvent{key, true});
        Input::Push(KeyEvent{key, false});
        Step();
    }
};

TEST_F(ControlsTest, ASliderTellsOfEveryChangeAndOfNothingElse) {
    Show("It: {extends: Prefabs/UI/Kit/Slider, Slider: {max: 10, wholeNumbers: true}}");
    Slider& slider = The<Slider>("It");
    std::vector<float> values;
    Record(slider.changed, values);
    // Starting from 0, the first value changes nothing, 3.2 rounds to the 3 already held, 99 is
    // clamped to 10, and the last 10 is no change: just 3 and 10 are sent.
    for (const float value : {0.f, 3.f, 3.2f, 99.f, 10.f}) slider.SetValue(value);
    Click(CenterOf("Track"));
    Click(CenterOf("handle") + Vec2(25, 0));  // taking hold of the handle does not move it
    // The value 5, set by the click in the middle of the track, lies outside the new range and is
    // pulled to 4, which counts as a change.
    slider.SetRange(0, 4);
    EXPECT_THAT(values, ElementsAre(3, 10, 5, 4));

    Drag(CenterOf("handle"), {0, 0});
    EXPECT_EQ(slider.Value(), 0);
    EXPECT_EQ(The<Rect>("fill").Width(), 0);
    // 2 is the middle of the range 0 to 4, so the handle must end at the centre of the track.
    TweenValue(slider, 2, 0.1f);
    Pass(0.2f);
    EXPECT_TRUE(Near(Find("handle").Position(), Find("Track").Position()));
}

TEST_F(ControlsTest, ABoundClickCallsItsOperationAndAMissingOneIsAFault) {
    Show(R"(Bell: {Bell: {}}, Row: {RowLayout: {}, children: {
        Rung: {Rect: {size: 100}, Image: {}, Button: {}, ClickCall: {target: Bell, operation: Ring, argument: high}},
        Mute: {Rect: {size: 100}, Image: {}, Button: {}, ClickCall: {target: Bell, operation: Sing}}}})");
    Click("Rung");
    Click("Rung");
    EXPECT_THAT(The<Bell>("Bell").rung, ElementsAre("high", "high"));
    Click("Mute");
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("finds no operation Sing to call")));
}

TEST_F(ControlsTest, ABarLeavesClicksToItsCard) {
    Show("Card: {Image: {}, Button: {}, children: {Bar: {extends: Prefabs/UI/Kit/Bar, Image: {takesHits: true}}}}");
    EXPECT_EQ(Ui::ClickTargetAt(CenterOf("Bar")), &Find("Card"));
}

TEST_F(ControlsTest, SwitchesFlipAndTabsExcludeEachOther) {
    Show(R"(Row: {RowLayout: {}, children: {Switch: {extends: Prefabs/UI/Kit/Toggle, with: {isOn: true}},
        A: {extends: Prefabs/UI/Kit/Tab, with: {isOn: true}}, B: {extends: Prefabs/UI/Kit/Tab}}})");
    Click("B");
    // The second click must leave B on: a tab is not switched off by clicking it again, unlike a
    // toggle.
    Click("B");
    EXPECT_TRUE(Find("B/whenOn").IsActive());
    EXPECT_FALSE(Find("A/whenOn").IsActive());
    EXPECT_TRUE(The<Toggle>("Switch").IsOn());
    Click("Switch");
    EXPECT_TRUE(Find("Switch/whenOff").IsActive());
}

TEST_F(ControlsTest, ADropdownOpensOverEverythingAndTellsOfEveryChange) {
    Show(R"(It: {extends: Prefabs/UI/Kit/Dropdown, with: {options: [a, b, c]}},
        Later: {Rect: {anchor: BottomEdge, size: 340}, Image: {}, Button: {}})");
    Dropdown& dropdown = The<Dropdown>("It");
    std::vector<int> values;
    Record(dropdown.changed, values);
    // Options count from 0, so Option2 is "c". Choosing it a second time closes the list but sends
    // nothing.
    for (const char* option : {"Option2", "Option2"}) {
        Click("It");
        Click(option);
        EXPECT_FALSE(dropdown.IsOpen());
    }
    EXPECT_EQ(The<Text>("It/Label").GetText(), "c");
    dropdown.SetValue(1);
    dropdown.SetValue(1);
    // With one option left, the value 1 is out of range and falls back to 0, which is sent.
    dropdown.SetOptions({"x"});
    EXPECT_THAT(values, ElementsAre(2, 1, 0));

    Click("It");
    EXPECT_FALSE(Find("Option1").IsActive());
    // The point lies on Later, yet the click just closes the list and must not select the button
    // beneath.
    Click(Vec2(10, 10));
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_NE(Ui::Selected(), &Find("Later"));
}

TEST_F(ControlsTest, ATextFieldEditsWholeCharactersUpToItsLimit) {
    Show("It: {extends: Prefabs/UI/Kit/TextField, with: {text: я, limit: 5}}");
    TextField& field = The<TextField>("It");
    std::vector<std::string> texts;
    Record(field.changed, texts);
    Type("unheard");
    Click("It");
    // The line break is dropped and the rest is cut at five characters, not bytes: "я中文ab". The
    // field is then full, so the next text changes nothing and sends nothing.
    Type("中\n文abc");
    Type("full");
    // Two steps left put the caret before "a", so Backspace takes 文. At the start Backspace has
    // nothing to remove, Delete takes я, and Right leaves the caret after 中, where é goes in.
    for (const Key key : {Key::Left, Key::Left, Key::Backspace, Key::Home, Key::Backspace, Key::Delete, Key::Right})
        Tap(key);
    Type("é");
    Tap(Key::End);
    Tap(Key::Delete);
    // Text set from code obeys the limit too and is shown as typed: five glyphs, with the tag not
    // read as markup.
    field.SetText("<b>one</b>");
    EXPECT_THAT(texts, ElementsAre("я中文ab", "я中ab", "中ab", "中éab", "<b>on"));
    EXPECT_EQ(The<Text>("Typed").Layout()->glyphs.size(), 5u);
}

TEST_F(ControlsTest, ATextFieldHasTheKeyboardOnlyWhileItIsFocused) {
    const std::function<void()> waysOut[] = {
        [&] { Tap(Key::Enter); },
        [&] { Click(Vec2(5, 5)); },
        [&] { Find("Panel").SetActive(false); },
        [&] { The<CanvasGroup>("Panel").SetAlpha(0); },
    };
    for (const auto& leave : waysOut) {
        Show("Panel: {CanvasGroup: {}, children: {It: {extends: Prefabs/UI/Kit/TextField}}}");
        std::vector<std::string> finished;
        Record(The<TextField>("It").finished, finished);
        Click("It");
        Type("w");
        // While the field is focused it keeps the key from the rest of the program; after each way
        // out the same key must be seen again, and finished must have been sent exactly once.
        Tap(Key::W);
        EXPECT_FALSE(Input::WasPressed(Key::W));
        leave();
        Step();
        Tap(Key::W);
        EXPECT_TRUE(Input::WasPressed(Key::W));
        EXPECT_THAT(finished, ElementsAre("w"));
    }
}

}  // namespace
}  // namespace qm::test
