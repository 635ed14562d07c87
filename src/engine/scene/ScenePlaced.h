// For systems whose first frame in a new scene would be slow: they do that work as soon as the scene is placed, at the
// end of the frame that still shows the scene before, so that the new one's first picture comes on time.
#pragma once

#include <functional>

namespace qm::Scene {

/// Each time a scene has been placed and its objects started, in the order of the calls, for as long as this world
/// lasts.
void WhenPlaced(std::function<void()> work);

}  // namespace qm::Scene
