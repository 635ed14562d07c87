// Turns the input's pointer events into calls of the handlers in Pointer.h. Inside the toolkit only.
#pragma once

#include "engine/ui/Pointer.h"

namespace qm {

class PointerRouter {
public:
    void RouteFrame();

    /// Whether it has a live press or click handler, interactable or not.
    static bool HearsPresses(const Object& object);
    /// The nearest such object at or above `hit`.
    static Ref<Object> PressTargetOf(Ref<Object> hit);

private:
    struct Track : Pointer {
        /// What the press hit, for as long as it may still become a drag.
        Ref<Object> origin;
        /// What heard it go down and has yet to hear it go up.
        Ref<Object> pressed;
        bool mayClick = false;
        /// From the innermost outwards.
        std::vector<Ref<Object>> hovered;
    };

    Track& TrackOf(const PointerEvent& event);
    void Route(const PointerEvent& event);
    void Hover(Track& track, Ref<Object> hit);
    void Press(Track& track);
    void Move(Track& track);
    void TryBeginDrag(Track& track);
    void Release(Track& track, bool cancelled);

    std::vector<Track> tracks;
};

}  // namespace qm
