// A component that writes its hooks into a shared diary, and does what a test tells it to in them.
#pragma once

#include <map>

#include "support/WorldTest.h"

namespace qm::test {

class Probe : public Component {
public:
    static void Describe(Fields<Probe>& fields) {
        fields.Add("number", &Probe::number);
        fields.Add("friend", &Probe::companion);
        fields.Add("others", &Probe::others);
        fields.Callable("Count", &Probe::Count);
    }

    static inline std::vector<std::string> diary;
    /// By diary line, such as "A.Start".
    static inline std::map<std::string, std::function<void(Probe&)>> deeds;

    int number = 0;
    Ref<Object> companion;
    std::vector<Ref<Probe>> others;

private:
    void Count(int more) { number += more; }
    void Note(const char* hook) {
        const std::string line = diary.emplace_back(Owner().Name() + '.' + hook);
        if (deeds.contains(line)) deeds[line](*this);
    }

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnAppPause(bool paused) override { Note(paused ? "Paused" : "Resumed"); }
    void OnAppQuit() override { Note("Quit"); }
};

class ProbeTest : public WorldTest {
protected:
    ~ProbeTest() override {
        Probe::deeds.clear();
        world.reset();
        Probe::diary.clear();
    }

    static Probe& MakeProbe(std::string name) { return Object::Create(std::move(name)).Add<Probe>(); }
    /// What has been written since the last call.
    static std::string Diary() { return Join(std::exchange(Probe::diary, {}), " "); }
};

}  // namespace qm::test
