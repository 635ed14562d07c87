#include "engine/core/Ref.h"

#include <stdexcept>

#include "engine/core/Census.h"
#include "engine/core/Reflection.h"
#include "engine/core/Strings.h"

namespace qm {
namespace {

size_t living = 0;

}  // namespace

size_t LiveTrackedCount() { return living; }

Tracked::Tracked() {
    if (Handle::freeSlots.empty()) {
        handle.slot = static_cast<uint32_t>(Handle::generations.size());
        Handle::generations.push_back(1);
    } else {
        handle.slot = Handle::freeSlots.back();
        Handle::freeSlots.pop_back();
    }
    handle.generation = Handle::generations[handle.slot];
    ++living;
}

void Tracked::Expire() {
    if (handle.generation == 0) return;
    --living;
    // A slot whose generations are used up is retired, so that no old handle can match again.
    if (++Handle::generations[handle.slot] != 0) Handle::freeSlots.push_back(handle.slot);
    handle = {};
}

void ThrowEmpty(const std::type_info& type) {
    throw std::logic_error(Format("used an empty reference to {}", ReplaceAll(TypeName(type), "*", "")));
}

}  // namespace qm
