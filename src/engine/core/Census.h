// How many tracked things are alive, for the benchmarks and the drive tool: a count that grows from one battle to the
// next is a leak.
#pragma once

#include <cstddef>

namespace qm {

/// Objects, components and whatever else a `Ref` can point to, alive now.
size_t LiveTrackedCount();

}  // namespace qm
