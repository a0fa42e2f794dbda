/*
 * Draws the bar with a carriage return on the given stream only when that stream is a terminal,
 * redraws it at most once per 100 ms, and erases it on destruction if it was ever drawn.
 */
#include "ProgressBar.h"

#include <unistd.h>

namespace
{
constexpr int barWidth = 40;
constexpr juce::uint32 redrawIntervalMs = 100;
} // namespace

ProgressBar::ProgressBar (std::FILE* streamToUse)
    : stream (streamToUse), enabled (::isatty (::fileno (streamToUse)) != 0)
{
}

ProgressBar::~ProgressBar()
{
    // Clears the bar so the summary starts on a clean line.
    if (drawn)
        std::fprintf (stream, "\r%*s\r", barWidth + 8, "");
}

void ProgressBar::update (juce::int64 done, juce::int64 total)
{
    if (! enabled || total <= 0)
        return;

    const auto now = juce::Time::getMillisecondCounter();

    // The first draw and the update that reaches the total always go through, so the bar never
    // stops short of 100%.
    if (drawn && done < total && now - lastDrawMs < redrawIntervalMs)
        return;

    lastDrawMs = now;
    drawn = true;
    std::fprintf (stream, "\r%s", render ((double) done / (double) total, barWidth).toRawUTF8());
    std::fflush (stream);
}

juce::String ProgressBar::render (double fraction, int width)
{
    const auto clamped = juce::jlimit (0.0, 1.0, fraction);
    const auto filled = (int) (clamped * width);
    return "[" + juce::String::repeatedString ("#", filled) + juce::String::repeatedString ("-", width - filled) + "] "
           + juce::String ((int) (clamped * 100.0)).paddedLeft (' ', 3) + "%";
}
