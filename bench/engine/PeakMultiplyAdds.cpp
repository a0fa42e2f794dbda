#include "PeakMultiplyAdds.h"

#include "SimdSupport.h"

namespace
{
// Enough independent chains to cover the latency of every multiply-add unit.
constexpr std::size_t chains = 16;

template <typename Vec>
SORVANE_INLINE std::size_t runPeakMultiplyAddsBody (std::size_t rounds)
{
    Vec sums[chains];
    for (std::size_t c = 0; c < chains; ++c)
        sums[c] = Vec {} + 1.0e-3 * static_cast<double> (c);

    const Vec factor = Vec {} + 0.999999;
    const Vec offset = Vec {} + 1.0e-9;
    for (std::size_t r = 0; r < rounds; ++r)
        for (auto& s : sums)
            s = s * factor + offset;

    // Keeps the chains alive without adding to the count.
    Vec total = {};
    for (const auto& s : sums)
        total += s;
    asm volatile(""
                 :
                 : "x"(total[0]));
    return rounds * chains * simd::lanes<Vec>;
}
}

SORVANE_DISPATCHED (std::size_t, runPeakMultiplyAdds, (std::size_t rounds), (rounds))
