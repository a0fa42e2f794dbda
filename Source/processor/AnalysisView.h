#pragma once

/** What an analysis view offers the processor's display feed. The feed calls
    these on the message thread only, so a view may repaint from them. */
class AnalysisView
{
public:
    virtual ~AnalysisView() = default;

    /** One processed sample pair, in the order the audio was processed. */
    virtual void pushSample (float left, float right) = 0;

    /** False when the processor has seen a block without channels. */
    virtual void setEnabled (bool shouldBeEnabled) = 0;

    /** The host's rate changed; only the spectrum analyser needs it. */
    virtual void setSampleRate (double) {}
};
