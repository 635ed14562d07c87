// The training course: it hints the player through a short walk, opens a gate at each of the course's targets, scrolls
// the guide line along the way, and wins the battle once the course's enemies are all down. The targets are trigger
// volumes that each fire once, when the player first steps in.
#pragma once

#include <string>
#include <vector>

#include "engine/render/Ribbons.h"
#include "engine/scene/Object.h"

namespace qm {

class TeachLevelCtrl : public Component {
public:
    static void Describe(Fields<TeachLevelCtrl>& fields);

    /// The course of the current scene; empty outside the training course.
    static inline Ref<TeachLevelCtrl> Instance;

    /// The opening hint; the course shows it itself once the countdown is over.
    void Teach1Show();
    /// Reached the first, second and third target.
    void Teach2Show();
    void Teach3Show();
    void Teach4Show();
    /// Wakes the first `count` enemies as harmless bots.
    void ShowEnemy(int count);
    /// The enemy health's report of a death.
    void RemoveEnemy(const Object& enemy);

    /// Handed over by the battle controller as it makes the player.
    Ref<Object> _player;
    std::vector<Ref<Object>> _enemyList;
    Ref<LineRenderer> _line3;
    Ref<Object> _BoundUp1;
    Ref<Object> _BoundUp2;
    Ref<Object> _BoundUp3;
    /// The turn to the range is done.
    bool IsFinishSix = false;
    bool IsFinished = false;
    bool IsFirst = true;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void NextStep(const std::string& hint, const Ref<Object>& gate);
    void Finish();
    bool FacesTheRange() const;
};

/// One of the course's targets: 0, 1 or 2, in the order of the course.
class TeachTargetCheck : public Component {
public:
    static void Describe(Fields<TeachTargetCheck>& fields);

    void OnTriggerEnter(Collider& other) override;

    int TargetIndex = 0;
    bool isTouch = false;
};

}  // namespace qm
