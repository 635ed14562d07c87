// One task mission on the mission panel: a button that launches its battle and then rests for fifteen minutes, by
// the start time that the save keeps, with the time left shown as hours, minutes and seconds.
#pragma once

#include "engine/core/DateTime.h"
#include "engine/ui/Text.h"

namespace qm {

/// The missions, by their place among the panel's mission buttons.
enum class TaskMission { DeathMatch, SpecialDefence, Survival };

namespace missions {

/// How long a started mission rests.
constexpr int kLockMinutes = 15;

/// When a mission started at `started` opens again.
DateTime OpensAt(DateTime started, int lockMinutes = kLockMinutes);
/// Whole hours, minutes and seconds left, as "hh:mm:ss"; the hours are those of the day, 0 to 23.
std::string TimerText(double secondsLeft);

}  // namespace missions

class Level : public Component {
public:
    static void Describe(Fields<Level>& fields);

    void Init(int id);
    void UnlockMission();
    void LockMission();
    /// The button: spends the mission's rest and launches it.
    void Begin();

    bool IsUnlocked() const { return isUnlock; }

private:
    void Start() override;
    void Update() override;
    void ShowTimeLeft();
    void Launch() const;

    Ref<Object> _notUnlock;
    Ref<Object> _lockBG;
    Ref<Text> _timerText;
    Ref<Object> _unLock;
    Ref<Object> _button;
    Ref<Object> _openImg;
    bool isUnlock = false;
    DateTime _dtTime;
    DateTime dt;
    double timeSpan = 0;  // seconds
    int dig = missions::kLockMinutes;
    int _missionID = 0;
    Vec3 _lockPos{};
    Vec3 _unlockPos{};
};

}  // namespace qm
