// A world with a canvas of one unit to a pixel, and a hand to work it.
#pragma once

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"
#include "support/WorldTest.h"

namespace qm::test {

class UiTest : public WorldTest {
protected:
    UiTest() { App::Current().screenSize = {1000, 800}; }

    /// `children` is YAML. A frame passes, so that all is laid out.
    void Show(std::string_view children) {
        canvas = Make(Format("Canvas: {{}}\nchildren: {{{}}}", children));
        Step();
    }
    Object& Find(std::string_view path) const { return *canvas->FindBelow(path); }
    template <class T>
    T& The(std::string_view path) const {
        return *Find(path).Get<T>();
    }
    Vec2 CenterOf(std::string_view path) const { return WorldAreaOf(Find(path)).Center(); }
    std::string HitAt(Vec2 point) const { return Ui::HitTest(point) ? Ui::HitTest(point)->Name() : "nothing"; }

    void Do(PointerAction action, Vec2 point, int pointer = kMousePointer) {
        Input::Push(PointerEvent{action, pointer, point});
        Step();
    }
    void Click(Vec2 point) {
        Do(PointerAction::Down, point);
        Do(PointerAction::Up, point);
    }
    void Click(std::string_view path) { Click(Ui::FindPressPoint(Find(path)).value()); }
    /// Over five frames, and without letting go.
    void Pull(Vec2 from, Vec2 to) {
        Do(PointerAction::Down, from);
        for (const float part : {0.2f, 0.4f, 0.6f, 0.8f, 1.f}) Do(PointerAction::Move, Lerp(from, to, part));
    }
    void Drag(Vec2 from, Vec2 to) {
        Pull(from, to);
        Do(PointerAction::Up, to);
    }

    Ref<Object> canvas;
};

/// For `EXPECT_TRUE(Covers(object, {left, bottom}, {right, top}))`, in pixels.
inline ::testing::AssertionResult Covers(const Object& object, Vec2 min, Vec2 max) {
    const Area area = WorldAreaOf(object);
    if (distance(area.min, min) + distance(area.max, max) < 0.01f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Format("{} covers ({}, {}) to ({}, {})", object.Name(), area.min.x,
                                                   area.min.y, area.max.x, area.max.y);
}

}  // namespace qm::test
