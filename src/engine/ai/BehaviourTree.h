// Runs a tree of tasks once a frame, after `Update`. An object may carry several, told apart by their groups.
#pragma once

#include "engine/ai/Brain.h"
#include "engine/ai/TaskReader.h"

namespace qm {

class BehaviourTree : public Brain {
public:
    static void Describe(Fields<BehaviourTree>& fields);

    const Asset<TreeFile>& Tree() const { return file; }
    /// With new tasks and new variables. It runs on if it was running.
    void SetTree(Asset<TreeFile> tree);
    int Group() const { return group; }

    /// From the root, with the next tick, unless it is running. Variables and the tasks' members keep their values.
    void StartBehaviour() { running = true; }
    /// The running tasks get their end step. Disabling the component stops it too.
    void StopBehaviour();
    bool IsRunning() const { return running; }

    /// The next tick sees it. A tree that is not running does not hear.
    void SendEvent(std::string_view name) override;
    bool HasEvent(std::string_view name) const override;

private:
    void OnEnable() override;
    void OnDisable() override { StopBehaviour(); }
    void Think() override;

    Asset<TreeFile> file;
    int group = 0;
    bool startOnEnable = true;
    bool repeat = true;

    std::shared_ptr<Task> root;
    std::vector<std::string> sentEvents;
    std::vector<std::string> currentEvents;
    bool running = false;
};

}  // namespace qm
