/*
 * Renders the three sound-field containers, fed mono, left-only and music-like signals at two
 * editor sizes, and writes the results as PNG files. The test skips unless
 * `SORVANE_SOUNDFIELD_PICTURES` names a folder. `write` pushes 120 frames of 77 sample pairs into
 * a view, calling the view's own frame step and then the container's `updateIndicators` after each
 * frame. It then paints the container over a dark fill and saves it as `name-signal-height.png`.
 */
#include "../common/SoundFieldSignals.h"
#include "ImageProbe.h"
#include "displays/PolarLevelContainer.h"
#include "displays/PolarSampleContainer.h"
#include "displays/VectorscopeContainer.h"

#include <gtest/gtest.h>

namespace
{
using SoundFieldSignals::Pair;

// The containers' sizes in the editor at 760 x 650 and at 1400 x 900.
constexpr std::pair<int, int> containerSizes[] { { 273, 283 }, { 554, 546 } };

// `name` goes into the file name, and `pair` returns the nth left and right sample pair.
struct Signal
{
    const char* name;
    std::function<Pair (int)> pair;
};

std::vector<Signal> signals()
{
    // One generator is shared through the lambda's copies. `signals()` runs once per size, so
    // within a size every container takes the music from where the previous one left off.
    auto music = std::make_shared<SoundFieldSignals::MusicLike>();
    return {
        { "mono", [] (int i)
          { return SoundFieldSignals::tone (i, 0.6f, 1.0f, 1.0f); } },
        { "left", [] (int i)
          { return SoundFieldSignals::tone (i, 0.6f, 1.0f, 0.0f); } },
        { "music", [music] (int)
          { return music->next(); } },
    };
}

// `eachFrame` is the view's own per-frame step, which differs for each view.
template <typename Container, typename View, typename EachFrame>
void write (Container& container, View& view, const juce::String& name, const Signal& signal, EachFrame eachFrame)
{
    const auto folder = juce::File (juce::SystemStats::getEnvironmentVariable ("SORVANE_SOUNDFIELD_PICTURES", {}));
    view.setEnabled (true);

    // Two seconds of frames as the feed delivers them.
    for (int frame = 0, n = 0; frame < 120; ++frame)
    {
        // 77 pairs per frame over 120 frames gives 9240 pairs.
        for (int i = 0; i < 77; ++i, ++n)
        {
            const auto pair = signal.pair (n);
            view.pushSample (pair.left, pair.right);
        }
        eachFrame();
        container.updateIndicators();
    }

    // On a backdrop as dark as the editor's, as a person sees it.
    const auto image = ImageProbe::draw (container.getWidth(), container.getHeight(), [&] (juce::Graphics& g)
                                         {
                                             g.fillAll (juce::Colour (0xFF160A2A));
                                             container.paintEntireComponent (g, true); });

    juce::FileOutputStream out (folder.getChildFile (name + "-" + signal.name + "-" + juce::String (container.getHeight()) + ".png"));
    // `FileOutputStream` appends to an existing file, so rewinding and truncating makes a rerun
    // replace the old picture.
    out.setPosition (0);
    out.truncate();
    juce::PNGImageFormat().writeImageToStream (image, out);
}
}

// Writes the three views' pictures for a person to look at, when
// SORVANE_SOUNDFIELD_PICTURES names a folder.
TEST (SoundFieldPictures, PicturesForReview)
{
    // Nothing is drawn or written without a folder.
    if (juce::SystemStats::getEnvironmentVariable ("SORVANE_SOUNDFIELD_PICTURES", {}).isEmpty())
        GTEST_SKIP() << "set SORVANE_SOUNDFIELD_PICTURES to write them";

    for (const auto& [width, height] : containerSizes)
        for (const auto& signal : signals())
        {
            {
                VectorscopeContainer container;
                container.setSize (width, height);
                write (container, container.scope, "vectorscope", signal, [&]
                       { container.scope.advanceFrame(); });
            }
            // The polar sample view is drawn twice, with its party button off and on, under
            // separate names.
            for (const auto party : { false, true })
            {
                PolarSampleContainer container;
                container.setSize (width, height);
                container.polarSample.partyButton.setToggleState (party, juce::sendNotificationSync);
                write (container, container.polarSample, party ? "polarsample-party" : "polarsample", signal, [&]
                       { container.polarSample.animate(); });
            }
            {
                PolarLevelContainer container;
                container.setSize (width, height);
                write (container, container.polarLevel, "polarlevel", signal, [&]
                       { container.polarLevel.nextFrame(); });
            }
        }
}
