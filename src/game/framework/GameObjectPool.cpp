/*
 * Reuses objects made from templates, in groups keyed by the template's name, so templates of the
 * same name share a group. An inactive object counts as free: closing only deactivates it, and
 * CreateObject wakes the first free one or instantiates another. RemoveKey and RemoveAll are what
 * destroy objects.
 */
#include "game/framework/GameObjectPool.h"

namespace qm {

QM_COMPONENT(GameObjectPool);

Object& GameObjectPool::CreateObject(const Asset<Template>& source, Vec3 position, Quat rotation) {
    Group& group = GroupOf(source->Name());
    const auto free = std::ranges::find_if(group, [](const Ref<Object>& object) { return !object->IsActiveSelf(); });
    if (free == group.end()) {
        return *group.emplace_back(Instantiate(source, {.position = position, .rotation = rotation}));
    }
    Object& object = **free;
    object.SetPosition(position);
    object.SetRotation(rotation);
    // Reset and placed while still inactive, so that it wakes in its new state.
    if (const Ref<IReset> reset = object.Get<IReset>()) reset->ResetStatus();
    object.SetActive(true);
    object.BringToFront();
    return object;
}

Object& GameObjectPool::CreateObject(const Asset<Template>& source, Object& parent) {
    Object& object = CreateObject(source, parent.Position(), parent.Rotation());
    object.SetParent(parent, Keep::Local);
    return object;
}

Ref<Object> GameObjectPool::GetObjectByName(const std::string& name) {
    const auto found = ObjectPools.find(name);
    // Checked first because GroupOf would add an empty group for an unknown name.
    if (found == ObjectPools.end()) return nullptr;
    for (const Ref<Object>& object : GroupOf(name)) {
        if (!object->IsActiveSelf()) return object;
    }
    return nullptr;
}

void GameObjectPool::CloseGameObjectImmediately(Ref<Object> object) {
    if (object) object->SetActive(false);
}

void GameObjectPool::CloseGameObjectDelay(Ref<Object> object, float delayTime) {
    // The object may be destroyed during the wait; the null check in CloseGameObjectImmediately
    // covers that.
    After(delayTime, [this, object] { CloseGameObjectImmediately(object); });
}

void GameObjectPool::CloseGameObjectWithKey(const std::string& key) {
    if (!ObjectPools.contains(key)) return;
    for (const Ref<Object>& object : GroupOf(key)) object->SetActive(false);
}

void GameObjectPool::RemoveKey(const Asset<Template>& source) {
    const auto found = ObjectPools.find(source->Name());
    if (found == ObjectPools.end()) return;
    DestroyAll(found->second);
    ObjectPools.erase(found);
}

void GameObjectPool::RemoveAll() {
    for (const auto& [name, group] : ObjectPools) DestroyAll(group);
    ObjectPools.clear();
}

// Creates the group if needed and drops references to destroyed objects, so callers can use each
// entry without a null check.
GameObjectPool::Group& GameObjectPool::GroupOf(const std::string& name) {
    Group& group = ObjectPools[name];
    std::erase_if(group, [](const Ref<Object>& object) { return !object; });
    return group;
}

void GameObjectPool::DestroyAll(const Group& group) {
    for (const Ref<Object>& object : group) {
        // These groups do not come through GroupOf, so they may still hold dead references.
        if (object) object->Destroy();
    }
}

}  // namespace qm
