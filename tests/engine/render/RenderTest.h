// The fixture for tests that look at what is drawn.
#pragma once

#include "engine/render/Renderer.h"
#include "support/WorldTest.h"

namespace qm::test {

inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kGreen{0, 1, 0, 1};
inline constexpr Color kBlue{0, 0, 1, 1};

inline ::testing::AssertionResult Shows(Pixel pixel, Color color, float tolerance = 0.03f) {
    if (distance(pixel.ToColor().ToVector(), color.ToVector()) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Format("it is ({}, {}, {}, {})", pixel.r, pixel.g, pixel.b, pixel.a);
}

/// A screen of 64 x 64.
class RenderTest : public WorldTest {
protected:
    RenderTest() {
        App::Current().screenSize = {64, 64};
        renderer.StartWindowless();
    }

    /// y counts from the bottom, as on the screen.
    Pixel ScreenAt(int x, int y) { return renderer.Screenshot().At(x, 63 - y); }

    Renderer& renderer = SystemOf<Renderer>();
};

}  // namespace qm::test
