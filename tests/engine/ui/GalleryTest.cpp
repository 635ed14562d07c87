/*
 * Loads the Gallery scene at three screen shapes and checks that its active labels fit and can be
 * shown by their fonts, and that its click targets can be pressed. It then looks at one pixel of a
 * real picture and at an open dropdown. The screen size is set before the renderer starts and the
 * scene loads, so both begin with the shape under test.
 */
#include <cstdlib>

#include "UiTest.h"
#include "engine/core/Files.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"

namespace qm::test {
namespace {

class GalleryTest : public UiTest, public ::testing::WithParamInterface<IVec2> {
protected:
    /// Kept when QUELLMARCH_SHOTS names a folder.
    Bitmap Shoot(std::string_view name) {
        Bitmap picture = SystemOf<Renderer>().Screenshot();
        if (const char* folder = std::getenv("QUELLMARCH_SHOTS")) {
            Files::Write(Format("{}/{}-{}x{}.png", folder, name, picture.size.x, picture.size.y), picture.ToPng());
        }
        return picture;
    }
};

TEST_P(GalleryTest, EveryLabelFitsAndEveryControlCanBeReached) {
    App::Current().screenSize = GetParam();
    SystemOf<Renderer>().StartWindowless();
    SystemOf<Renderer>().drawsScreen = false;
    Scene::Load("Gallery");
    Step(3);
    canvas = Scene::Find("Canvas");

    canvas->ForEach(Search::ActiveOnly, [](Object& object) {
        const Ref<Text> text = object.Get<Text>();
        EXPECT_TRUE(!text || (text->Layout()->fits && Fonts::CanShow(text->GetText()))) << object.Path();
        if (!Ui::TakesClicks(object) || object.Name().starts_with("Rival")) return;
        // Finding a point is not enough: a click there must reach this very object and not
        // something lying over it.
        const std::optional<Vec2> point = Ui::FindPressPoint(object);
        EXPECT_TRUE(point && Ui::ClickTargetAt(*point) == &object) << object.Path();
    });

    const Bitmap picture = Shoot("gallery");
    const IVec2 onButton(WorldAreaOf(Find("Battle")).min + Vec2(20, 30));
    // World y grows upwards while picture rows count from the top, so y is taken from the height.
    const Pixel amber = picture.At(onButton.x, picture.size.y - onButton.y);
    EXPECT_TRUE(amber.r > 230 && amber.g > 130 && amber.b < 90);

    Click("Controls/Language");
    Do(PointerAction::Move, CenterOf("Option4"));
    Pass(0.2f);
    Shoot("dropdown");
    // Equal heights mean that nothing clips the open list.
    EXPECT_NEAR(Ui::VisibleArea(Find("list")).Size().y, WorldAreaOf(Find("list")).Size().y, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Shapes, GalleryTest, ::testing::Values(IVec2(1024, 768), IVec2(1280, 720), IVec2(1680, 720)),
                         [](const auto& info) { return Format("{}x{}", info.param.x, info.param.y); });

}  // namespace
}  // namespace qm::test
