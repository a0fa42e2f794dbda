#pragma once

#include <cstddef>

/** Runs `rounds` rounds of independent multiply-adds on the widest vectors the
    engine's kernels use on this processor; returns how many multiply-adds that
    was. Timed, it gives what one core does per nanosecond at best. */
std::size_t runPeakMultiplyAdds (std::size_t rounds);
