// Where the touch controls, the keyboard and the mouse meet. Game code asks through Controls.h.
#pragma once

#include <map>

#include "engine/core/Fields.h"
#include "engine/input/Key.h"
#include "engine/scene/World.h"

namespace qm {

struct Bindings {
    static void Describe(Fields<Bindings>& fields);
    /// Throws for an unknown name.
    const std::vector<Key>& KeysOf(std::string_view button) const;

    std::vector<Key> left;
    std::vector<Key> right;
    std::vector<Key> forward;
    std::vector<Key> back;
    OrderedMap<std::string, std::vector<Key>> buttons;
    /// How long the eased axes take from rest to full.
    float easeSeconds = 0;
    float lookPerMousePixel = 0;
    float lookPerScreenHeight = 0;
    /// With a gamepad's right stick held all the way.
    float lookPerPadSecond = 0;
    /// What a button shows for a key, where that is not the key's name.
    OrderedMap<Key, std::string> captions;
};

/// A button or key that any number of fingers can hold.
class SharedPress {
public:
    void Hold(bool held) { press.Set((holders += held ? 1 : -1) > 0); }

    Press press;

private:
    int holders = 0;
};

class ControlState : public System {
public:
    ControlState();
    static ControlState& Current() { return SystemOf<ControlState>(); }
    void Run(Phase phase) override;

    bool IsInControl() const;
    void SetInControl(const Tracked& owner, bool inControl);
    Vec2 Move() const;
    Vec2 Look() const;
    /// The mouse's buttons count only while it is captured.
    static Press PhysicalState(Key key);

    Bindings bindings;
    Vec2 easedMove;

    // What the touch controls report.
    Vec2 stick;
    /// In screen heights, in this frame.
    Vec2 swipe;
    std::map<std::string, SharedPress, std::less<>> touchButtons;
    std::map<Key, SharedPress> touchKeys;

private:
    float Ease(float from, float to) const;

    std::vector<Ref<const Tracked>> owners;
};

}  // namespace qm
