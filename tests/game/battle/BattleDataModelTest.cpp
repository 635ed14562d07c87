/*
 * Checks how the battle model tells listeners about changed properties. A setter compares, stores,
 * then calls the listeners with the model and the property's name; public counters bypass this.
 */
#include <gtest/gtest.h>

#include "game/battle/BattleDataModel.h"

namespace qm::test {
namespace {

// Keeps a reference to heard, so the vector must still exist whenever the model raises a change.
void Listen(BattleDataModel& model, std::vector<std::string>& heard) {
    model.AddPropertyChanged([&](BattleDataModel& sender, const PropertyChangedEventArgs& args) {
        EXPECT_EQ(&sender, &model);
        heard.push_back(args.PropertyName);
    });
}

TEST(BattleModel, StartsAtItsDefaultsAndNotifiesOnlyRealChanges) {
    BattleDataModel model;
    EXPECT_EQ(model.PlayerHp(), 100);
    EXPECT_EQ(model.TotalCount(), -1);
    // Starting at -1 makes a first count of 0 a real change, which the later tests rely on.
    EXPECT_EQ(model.KillCount(), -1);
    model.SetKillCount(3);  // before any listener: nothing to tell, nothing fails
    std::vector<std::string> heard;
    Listen(model, heard);

    model.SetKillCount(3);
    model.SetPlayerHp(100);
    EXPECT_TRUE(heard.empty()) << "the same value raises nothing";
    model.SetKillCount(4);
    model.SetTotalCount(10);
    model.SetPlayerHp(99.5f);
    model.SetRedKillCount(1);
    model.SetBlueKillCount(2);
    // These are plain members raised directly, so none of them appears in the expected list below.
    ++model.PlayerKIllCount;
    ++model.HeadShotCount;
    ++model.PlayerDeathCount;
    EXPECT_EQ(heard,
              (std::vector<std::string>{"KillCount", "TotalCount", "PlayerHp", "RedKillCount", "BlueKillCount"}));
    EXPECT_EQ(model.KillCount(), 4);
    EXPECT_EQ(model.PlayerHp(), 99.5f);
}

TEST(BattleModel, ARemovedListenerHearsNoMoreAndOthersStay) {
    BattleDataModel model;
    int first = 0;
    int second = 0;
    // The returned id is the only handle for removal, since two lambdas can't be compared.
    const auto id = model.AddPropertyChanged([&](BattleDataModel&, const PropertyChangedEventArgs&) { ++first; });
    model.AddPropertyChanged([&](BattleDataModel&, const PropertyChangedEventArgs&) { ++second; });
    model.SetKillCount(0);
    model.RemovePropertyChanged(id);
    model.SetKillCount(1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
}

TEST(BattleModel, AListenerMayAddAnotherWhileBeingCalled) {
    BattleDataModel model;
    int late = 0;
    model.AddPropertyChanged([&](BattleDataModel& sender, const PropertyChangedEventArgs&) {
        // Adding from inside a call grows the listener list while it is being walked, so the walk
        // must not depend on the list staying put.
        if (late == 0) sender.AddPropertyChanged([&](BattleDataModel&, const PropertyChangedEventArgs&) { ++late; });
    });
    model.SetKillCount(0);
    EXPECT_EQ(late, 0) << "a listener added during a change hears only later ones";
    // The listener added by the first change hears this one. Should another be added during it,
    // that one stays silent until the next, so late ends at exactly 1.
    model.SetKillCount(1);
    EXPECT_EQ(late, 1);
}

}  // namespace
}  // namespace qm::test
