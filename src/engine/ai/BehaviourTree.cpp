/*
 * Builds a tree of tasks from its file and ticks it from Think, handing each tick the events sent
 * since the one before. Replacing and stopping the tree both go through Halt, which puts the end
 * off when a task is still on the call stack. Shared ownership of the root keeps the tasks alive
 * until those calls have returned.
 */
#include "engine/ai/BehaviourTree.h"

namespace qm {

QM_COMPONENT(BehaviourTree);

void BehaviourTree::Describe(Fields<BehaviourTree>& fields) {
    fields.Add("tree", &BehaviourTree::Tree, &BehaviourTree::SetTree);
    fields.Add("variables", &BehaviourTree::Overrides, &BehaviourTree::SetOverrides);
    fields.Add("group", &BehaviourTree::group);
    fields.Add("startOnEnable", &BehaviourTree::startOnEnable);
    fields.Add("repeat", &BehaviourTree::repeat);
}

void BehaviourTree::SetTree(Asset<TreeFile> tree) {
    // The new tasks and variables are built first, so an exception from the reader leaves the old
    // tree in place.
    auto declared = std::make_shared<Variables>();
    std::shared_ptr<Task> made = tree ? TaskReader(*declared, &Owner()).ReadTree(*tree) : nullptr;
    if (const std::shared_ptr<Task> old = std::exchange(root, nullptr)) Halt(*old);
    StopRoutines();  // they belong to the old tasks
    file = std::move(tree);
    variables = std::move(declared);
    root = std::move(made);
}

void BehaviourTree::StopBehaviour() {
    // The flag falls before the halt, so an end step that stops the tree again returns here.
    if (!std::exchange(running, false)) return;
    sentEvents.clear();
    if (const std::shared_ptr<Task> keptAlive = root) Halt(*keptAlive);
}

void BehaviourTree::SendEvent(std::string_view name) {
    if (running && std::ranges::find(sentEvents, name) == sentEvents.end()) sentEvents.emplace_back(name);
}

bool BehaviourTree::HasEvent(std::string_view name) const {
    return std::ranges::find(currentEvents, name) != currentEvents.end();
}

void BehaviourTree::OnEnable() {
    Brain::OnEnable();
    if (startOnEnable) StartBehaviour();
}

void BehaviourTree::Think() {
    if (!running || !root) return;
    // Taken before the tick, so an event that a task sends during it waits for the next one.
    currentEvents = std::exchange(sentEvents, {});
    const std::shared_ptr<Task> keptAlive = root;
    const bool done = TickRoot(*keptAlive).value_or(Status::Running) != Status::Running;
    // A halted tick has no status and counts as running, while a throw stops the tree even if it
    // repeats.
    if (faulted || (done && !repeat)) StopBehaviour();
}

}  // namespace qm
