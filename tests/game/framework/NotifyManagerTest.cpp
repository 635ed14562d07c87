/*
 * Checks that NotifyManager calls the handlers of a message in the order of registration and drops
 * those whose owner object has died. The payload travels as std::any and may be left out, and a
 * message without handlers is no error.
 */
#include "game/framework/NotifyManager.h"
#include "support/WorldTest.h"

namespace qm::test {
namespace {

class NotifyManagerTest : public WorldTest {};

TEST_F(NotifyManagerTest, HandlersHearTheirMessageInOrderWhileTheirOwnersLive) {
    std::string heard;
    const auto ear = [&](std::string name) {
        // The name is copied into the handler, because the parameter is gone by the time a message
        // arrives.
        return [&heard, name](const std::any& param) {
            // An absent payload is written as "-". Any other must be an int, or any_cast throws.
            heard += name + (param.has_value() ? std::to_string(std::any_cast<int>(param)) : "-") + " ";
        };
    };
    Object& first = Make("{}");
    Object& second = Make("{}");
    NotifyManager::RegisterNotification("notify.order", &first, ear("a"));
    NotifyManager::RegisterNotification("notify.order", &second, ear("b"));
    NotifyManager::RegisterNotification("notify.other", &first, ear("c"));

    NotifyManager::SendNotification("notify.order", 7);
    NotifyManager::SendNotification("notify.order");
    NotifyManager::SendNotification("notify.unheard", 1);
    EXPECT_EQ(heard, "a7 b7 a- b- ");

    // The first object owns handlers of two messages, and both must fall silent with it.
    first.Destroy();
    Step();
    heard.clear();
    NotifyManager::SendNotification("notify.order", 8);
    NotifyManager::SendNotification("notify.other", 8);
    EXPECT_EQ(heard, "b8 ");
}

}  // namespace
}  // namespace qm::test
