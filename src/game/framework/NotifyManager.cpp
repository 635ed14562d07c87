/*
 * Holds one chain of handlers per message name.
 */
#include "game/framework/NotifyManager.h"

namespace qm {

QM_COMPONENT(NotifyManager);

void NotifyManager::RegisterNotification(const std::string& message, const Tracked* owner, Notification method) {
    callbacks[message].Add(owner, std::move(method));
}

void NotifyManager::SendNotification(const std::string& message, const std::any& param) {
    // Looked up with find, since operator[] would add an empty chain for an unheard name.
    const auto found = callbacks.find(message);
    if (found != callbacks.end()) found->second(param);
}

}  // namespace qm
