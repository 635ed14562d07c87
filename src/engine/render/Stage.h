// The live cameras, lights and visible things. Components enter and leave by themselves.
#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace qm {

class Camera;
class Environment;
class Light;
class StaticGeometry;
class Visual;

/// In the order in which they came.
template <class T>
class Roster {
public:
    void Add(T& member) { members.push_back(&member); }
    void Remove(T& member) { std::erase(members, &member); }
    const std::vector<T*>& All() const { return members; }

private:
    std::vector<T*> members;
};

struct Stage : System {
    Roster<Camera> cameras;
    Roster<Light> lights;
    Roster<Visual> visuals;
    Roster<Environment> environments;
    Roster<StaticGeometry> statics;
    /// Changes whenever static geometry comes or goes.
    int staticVersion = 0;
};

}  // namespace qm
