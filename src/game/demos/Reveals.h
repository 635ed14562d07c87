// Three ways of staging a group of objects when the scene starts: children that rise into place one by one, children
// switched on one by one with an effect beside each, and pieces that hang weightless and then drop away.
#pragma once

#include "engine/scene/Template.h"

namespace qm {

/// Brings its children in one by one, from the last, each sliding by (`x`, `y`, `z`) at `speed` metres a frame.
/// The whole object is lowered by `y` first, so a positive `y` brings each child up to where it stood.
class MoveUp : public Component {
public:
    static void Describe(Fields<MoveUp>& fields);

    float time = 0;  // seconds before the first child
    /// Seconds between two children: in practice, one frame.
    float waitTime = 0.002f;
    std::vector<Ref<Object>> gameObjects;
    /// From the first child to the last instead.
    bool CanUp = false;
    float y = 0, x = 0, z = 0;  // metres
    float speed = 0.1f;         // metres a frame

protected:
    void Start() override;

private:
    Routine WaitForPlayMove();
    Routine MoveAndShow();
    Routine MoveToTarget(Ref<Object> child);
};

/// Switches the children of `Group` on one by one, with a copy of `Effect` beside each for `EffectTime` seconds.
class Fresh : public Component {
public:
    static void Describe(Fields<Fresh>& fields);

    float StartTime = 0;  // seconds
    float FreshTime = 0;  // seconds between children
    Asset<Template> Effect;
    float EffectTime = 1;  // seconds
    Ref<Object> Group;
    std::vector<Ref<Object>> GroupList;
    float x = 0, y = 0, z = 0;  // metres from the child to its effect

protected:
    void Start() override;

private:
    Routine WaitToFresh();
    Routine AddEffect(Ref<Object> child);
};

/// Lets the pieces below `Group1`, each a body with a mesh collider, hang weightless, then fall, then sends them down
/// through the ground with a push.
class Dead : public Component {
public:
    static void Describe(Fields<Dead>& fields);

    Ref<Object> Group1;
    std::vector<Ref<Object>> GroupList;
    float waitTimeForBoom = 0;  // seconds
    /// The pieces' drag while they hang.
    float ddrag = 0;
    float waitTimeForDrop = 0;  // seconds

protected:
    void Start() override;

private:
    Routine BoomAndDrop();
    /// Gravity and the collider go on or off together for every piece.
    void SetFalling(bool falling);

    static constexpr float kPush = 20000;  // newtons down, for one fixed step
};

}  // namespace qm
