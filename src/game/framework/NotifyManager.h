// A bus of messages named by text, for parts that share no type: a handler registered under a name hears every
// message sent under it, with whatever came along. Main thread only; a worker hands its news to the main thread first.
#pragma once

#include <any>
#include <map>
#include <string>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace qm {

class NotifyManager : public Component {
public:
    /// Its argument is empty for a message sent without one.
    using Notification = std::function<void(const std::any& param)>;

    /// The handler lives as long as its owner: the chains outlast every scene, and their handlers would otherwise
    /// call into components that are gone.
    static void RegisterNotification(const std::string& message, const Tracked* owner, Notification method);
    /// Calls the message's handlers in the order in which they were registered; a message that none hears does nothing.
    static void SendNotification(const std::string& message) { SendNotification(message, std::any()); }
    static void SendNotification(const std::string& message, const std::any& param);

private:
    static inline std::map<std::string, Signal<const std::any&>> callbacks;
};

}  // namespace qm
