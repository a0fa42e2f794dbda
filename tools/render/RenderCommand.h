#pragma once

#include "RenderOptions.h"

#include <juce_audio_processors/juce_audio_processors.h>

/** Exit statuses of sorvane-render. */
enum RenderExitStatus
{
    renderSucceeded = 0,
    renderFailed = 1,
    renderRefused = 2,
    renderInterrupted = 130
};

/** Carries out a parsed request on the processor: settings first, then the
    state file, then the render. Checks everything it can before it writes.
*/
RenderExitStatus runRenderCommand (const RenderOptions& options, juce::AudioProcessor& processor);
