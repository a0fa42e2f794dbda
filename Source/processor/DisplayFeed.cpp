#include "DisplayFeed.h"

namespace
{
// About a sixth of a second at 192 kHz: far more than the timer lets pile up.
constexpr int spectrumQueueCapacity = 1 << 15;
constexpr int scopeQueueCapacity = 1 << 12;
constexpr int drainsPerSecond = 60;
}

DisplayFeed::DisplayFeed()
    : spectrumQueue (spectrumQueueCapacity)
    , scopeQueue (scopeQueueCapacity)
{
}

void DisplayFeed::setView (Slot slot, AnalysisView* view)
{
    views[static_cast<std::size_t> (slot)] = view;

    int registered = 0;
    for (std::size_t i = 0; i < views.size(); ++i)
        if (views[i] != nullptr)
            registered |= 1 << i;

    // What was queued for views that have all gone belongs to no view that
    // comes later: an editor opened again starts with fresh audio. Emptied
    // again before the first new view is announced, for a block that was
    // still being queued as the last one went.
    const bool lastOneGone = registered == 0;
    const bool firstOneComing = registeredViews.load() == 0 && registered != 0;
    if (lastOneGone || firstOneComing)
        discardQueued();

    registeredViews.store (registered);

    if (registered == 0)
        stopTimer();
    else if (! isTimerRunning())
        startTimerHz (drainsPerSecond);
}

void DisplayFeed::discardQueued()
{
    spectrumQueue.popAll ([] (const SamplePairQueue::Pair&) {});
    scopeQueue.popAll ([] (const SamplePairQueue::Pair&) {});
    idlePending.store (false);
}

AnalysisView* DisplayFeed::getView (Slot slot) const { return views[static_cast<std::size_t> (slot)]; }

void DisplayFeed::drain()
{
    // Pairs queued for a view that has gone meanwhile are dropped here.
    auto* spectrum = getView (Slot::spectrum);
    spectrumQueue.popAll ([spectrum] (const SamplePairQueue::Pair& pair)
                          {
                              if (spectrum != nullptr)
                                  spectrum->pushSample (pair.left, pair.right); });

    const std::array<AnalysisView*, 3> scopes { getView (Slot::vectorscope), getView (Slot::polarSample), getView (Slot::polarLevel) };
    scopeQueue.popAll ([&scopes] (const SamplePairQueue::Pair& pair)
                       {
                           for (auto* scope : scopes)
                               if (scope != nullptr)
                                   scope->pushSample (pair.left, pair.right); });

    if (const double rate = pendingSampleRate.exchange (0.0); rate > 0.0 && spectrum != nullptr)
        spectrum->setSampleRate (rate);

    if (idlePending.exchange (false))
        for (auto* view : { spectrum, getView (Slot::polarLevel) })
            if (view != nullptr)
                view->setEnabled (false);
}

void DisplayFeed::push (const double* left, const double* right, int numSamples, int first)
{
    const int registered = registeredViews.load (std::memory_order_relaxed);

    if ((registered & bit (Slot::spectrum)) != 0)
        spectrumQueue.push (left, right, numSamples, 0, 1);

    const int scopes = bit (Slot::vectorscope) | bit (Slot::polarSample) | bit (Slot::polarLevel);
    if ((registered & scopes) != 0)
    {
        // The tenth-sample grid starts at every block's first sample.
        const int firstOnGrid = (scopeDecimation - first % scopeDecimation) % scopeDecimation;
        scopeQueue.push (left, right, numSamples, firstOnGrid, scopeDecimation);
    }
}

void DisplayFeed::noteBlockWithoutChannels()
{
    const int idleViews = bit (Slot::spectrum) | bit (Slot::polarLevel);
    if ((registeredViews.load (std::memory_order_relaxed) & idleViews) != 0)
        idlePending.store (true);
}

void DisplayFeed::noteSampleRate (double sampleRate)
{
    if ((registeredViews.load (std::memory_order_relaxed) & bit (Slot::spectrum)) != 0)
        pendingSampleRate.store (sampleRate);
}
