/*
 * Holds the starting values of a battle and the list of listeners behind its change notices.
 * Adding or removing a listener builds a new list under the lock, while notifying walks a snapshot
 * outside it, so a listener removed during a notice may still get that one.
 */
#include "game/battle/BattleDataModel.h"

namespace qm {

BattleDataModel::BattleDataModel() {
    // With no listener yet, these calls notify nobody. The -1 makes a later SetKillCount(0) count
    // as a change.
    SetPlayerHp(100);
    SetTotalCount(-1);
    SetKillCount(-1);
}

BattleDataModel::ListenerId BattleDataModel::AddPropertyChanged(Listener listener) {
    const std::scoped_lock lock(chainLock);
    auto next = chain ? std::make_shared<Chain>(*chain) : std::make_shared<Chain>();
    const ListenerId id = nextId++;
    next->push_back({id, std::move(listener)});
    chain = std::move(next);
    return id;
}

void BattleDataModel::RemovePropertyChanged(ListenerId id) {
    const std::scoped_lock lock(chainLock);
    if (!chain) return;
    auto next = std::make_shared<Chain>(*chain);
    std::erase_if(*next, [id](const Entry& entry) { return entry.id == id; });
    chain = next->empty() ? nullptr : std::move(next);
}

void BattleDataModel::OnPropertyChanged(const std::string& name) {
    std::shared_ptr<const Chain> current;
    {
        // Only the pointer is copied under the lock. Calling listeners with this non-recursive
        // mutex held would deadlock one that adds or removes a listener.
        const std::scoped_lock lock(chainLock);
        current = chain;
    }
    if (!current) return;
    const PropertyChangedEventArgs args{name};
    for (const Entry& entry : *current) entry.listener(*this, args);
}

}  // namespace qm
