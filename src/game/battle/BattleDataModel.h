// The observable record of one battle: the player's stats and health, the enemies to defeat and killed, and the
// kills of both sides. Five of its values tell a listener when they change; the HUD listens and ends the battle.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "game/data/PropValues.h"

namespace qm {

class BattleDataModel;

/// What a change notification carries besides its sender.
struct PropertyChangedEventArgs {
    std::string PropertyName;
};

class BattleDataModel {
public:
    using Listener = std::function<void(BattleDataModel& sender, const PropertyChangedEventArgs& args)>;
    /// Names an added listener, so that it can be removed again.
    using ListenerId = int;

    BattleDataModel();

    ListenerId AddPropertyChanged(Listener listener);
    void RemovePropertyChanged(ListenerId id);

    float PlayerHp() const { return playerHp; }
    void SetPlayerHp(float value) { UpdateProperty(playerHp, value, "PlayerHp"); }
    int TotalCount() const { return totalCount; }
    void SetTotalCount(int value) { UpdateProperty(totalCount, value, "TotalCount"); }
    int KillCount() const { return killCount; }
    void SetKillCount(int value) { UpdateProperty(killCount, value, "KillCount"); }
    int RedKillCount() const { return redKillCount; }
    void SetRedKillCount(int value) { UpdateProperty(redKillCount, value, "RedKillCount"); }
    int BlueKillCount() const { return blueKillCount; }
    void SetBlueKillCount(int value) { UpdateProperty(blueKillCount, value, "BlueKillCount"); }

    qm::PlayerPropValue PlayerPropValue;
    qm::PlayerPropValue ChickenAddPlayerPropValue;
    GunPropValue ChickenAddGunPropValue;
    // These never notify.
    int PlayerKIllCount = 0;
    int PlayerDeathCount = 0;
    int HeadShotCount = 0;
    int StarCount = 0;

private:
    struct Entry {
        ListenerId id;
        Listener listener;
    };
    using Chain = std::vector<Entry>;

    template <class T>
    void UpdateProperty(T& field, T value, const char* name) {
        if (field == value) return;
        field = value;
        OnPropertyChanged(name);
    }
    void OnPropertyChanged(const std::string& name);

    /// The chain is replaced whole on each change, so a listener that adds or removes one mid-call is safe.
    std::shared_ptr<const Chain> chain;
    std::mutex chainLock;
    ListenerId nextId = 1;
    float playerHp = 0;
    int totalCount = 0;
    int killCount = 0;
    int redKillCount = 0;
    int blueKillCount = 0;
};

}  // namespace qm
