// The walk down a canvas that drawing, hit tests and layout share. Inside the toolkit only.
#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace qm {

struct ShownGraphic {
    Graphic* graphic;
    UiState state;
};

/// The graphics of these root canvases that are not hidden or out of sight, from the back to the front.
std::vector<ShownGraphic> CollectGraphics(const std::vector<Ref<Canvas>>& roots);
/// What holds at the object; nothing when it is inactive or on no screen canvas.
std::optional<UiState> ScreenStateOf(const Object& object);
/// Leaves out what is inactive or faded out below the object.
void ArrangeBelow(Object& object);

Area ScreenArea();

}  // namespace qm
