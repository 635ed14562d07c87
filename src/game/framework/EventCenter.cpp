/*
 * Holds the one listener table, built on first use.
 */
#include "game/framework/EventCenter.h"

namespace qm {

std::map<EventTypeEnum, EventCenter::Chain>& EventCenter::Table() {
    static std::map<EventTypeEnum, Chain> table;
    return table;
}

}  // namespace qm
