#pragma once

namespace coder::dsp
{
/** The delay, in host-rate frames, that the up/down converter pair chosen for
    `hostRate` adds to the processed signal: 35 frames where the engine runs at
    four times the host rate, 13 at two times, 0 where it runs at the host rate.
    This is the latency a host must be told. */
int converterLatencyFrames (double hostRate);
}
