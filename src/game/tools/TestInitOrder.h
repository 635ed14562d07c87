// Small developers' probes: `TestInitOrder` and `Clone` log when a component and a copy made from a template come
// up, `BoneLogTest` logs the bones of a skinned mesh on Space, and `testNav` sends a navigation agent to the point
// of the floor that the mouse clicks.
#pragma once

#include "engine/navigation/NavAgent.h"
#include "engine/scene/Template.h"

namespace qm {

class Clone : public Component {
public:
    static void Describe(Fields<Clone>&) {}
    /// Called by its maker before it is shown.
    void Init();

private:
    void Awake() override;
    void Start() override;
};

class TestInitOrder : public Component {
public:
    static void Describe(Fields<TestInitOrder>& fields);

    /// A template with a `Clone`.
    Asset<Template> go;

private:
    void Awake() override;
    void Start() override;
};

class BoneLogTest : public Component {
public:
    static void Describe(Fields<BoneLogTest>&) {}

    /// The bone count, then each bone, of the skinned mesh at or below its object.
    void LogBones() const;

private:
    void Update() override;
};

class testNav : public Component {
public:
    static void Describe(Fields<testNav>& fields);

    /// Where a click at this screen point sends the agent: the floor it meets within 100 m, if any.
    static std::optional<Vec3> FloorPoint(Vec2 screenPoint);

    Ref<NavAgent> nav;

private:
    void Update() override;
    /// The walk of an animator below it follows the agent's pace.
    void Pace() const;
};

}  // namespace qm
