// Keeps short-lived objects (effects, sound sources, kill-feed lines) for reuse, grouped by the name of the template
// they were made from. An object is free while it is inactive, so deactivating it by any means gives it back.
#pragma once

#include <map>

#include "engine/scene/Template.h"
#include "game/framework/MonoSingleton.h"

namespace qm {

/// A pooled object that must be put right each time it is reused.
class IReset {
public:
    virtual ~IReset() = default;
    virtual void ResetStatus() = 0;
};

class GameObjectPool : public MonoSingleton<GameObjectPool> {
public:
    /// A free object of the template's group, placed, reset and activated; or a new copy at the top of the scene.
    Object& CreateObject(const Asset<Template>& source, Vec3 position, Quat rotation);
    /// The same at the parent's place, then below it with those values as its local ones.
    Object& CreateObject(const Asset<Template>& source, Object& parent);
    /// The first free object of the group, as it is.
    Ref<Object> GetObjectByName(const std::string& name);

    void CloseGameObjectImmediately(Ref<Object> object);
    /// After so many seconds of scaled time.
    void CloseGameObjectDelay(Ref<Object> object, float delayTime);
    void CloseGameObjectWithKey(const std::string& key);
    /// The objects of pending delayed releases stay as they are.
    void DropDelayStopCoroutine() { StopRoutines(); }

    void RemoveKey(const Asset<Template>& source);
    /// Destroys every pooled object.
    void RemoveAll();

private:
    using Group = std::vector<Ref<Object>>;

    /// Without the objects that were destroyed behind the pool's back.
    Group& GroupOf(const std::string& name);
    static void DestroyAll(const Group& group);

    std::map<std::string, Group> ObjectPools;
};

}  // namespace qm
