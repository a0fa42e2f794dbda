/*
 * Checks the editor's own paint, without its children, as a software renderer draws it into a
 * cleared image. paintedBackdrop clips the drawing to a list of areas and applies a scale. One
 * test compares a clipped frame with the whole picture; the other checks coverage and the edges of
 * a picture drawn at 150 %.
 */
#include "EditorAccess.h"

#include <gtest/gtest.h>

namespace
{
juce::Image paintedBackdrop (SorvanePluginAudioProcessorEditor& editor, const juce::RectangleList<int>& areas, float scale)
{
    // Sized at scale times the editor and cleared to transparent black, so any pixel paint leaves
    // alone has zero alpha.
    juce::Image image (juce::Image::ARGB, juce::roundToInt (scale * (float) editor.getWidth()), juce::roundToInt (scale * (float) editor.getHeight()), true, juce::SoftwareImageType());
    // The renderer clips to the given areas, so paint can change only pixels inside them.
    juce::LowLevelGraphicsSoftwareRenderer context (image, {}, areas);
    context.addTransform (juce::AffineTransform::scale (scale));
    juce::Graphics g (context);
    editor.paint (g);
    return image;
}

TEST (EditorPainting, AFrameDrawsTheBackdropInExactlyTheAreasItRepaints)
{
    // A few meter rows on either side, curves inside the spectrum and an
    // area across its edge, as one frame repaints them.
    SorvanePluginAudioProcessor processor;
    // Every view off except the spectrum, so the editor opens on the spectrum.
    for (const auto* view : { "lissajousButton", "polarSampleButton", "polarLevelButton", "settingsButton", "infoButton" })
        setPlain (processor, view, 0.0f);
    setPlain (processor, "spectrumButton", 1.0f);
    auto editor = openEditor (processor);
    const auto bounds = editor->getLocalBounds();
    const auto view = EditorAccess::spectrum (*editor).getBounds();
    ASSERT_TRUE (EditorAccess::spectrum (*editor).isVisible());
    // The reference picture, drawn with the whole editor as the clip.
    const auto whole = paintedBackdrop (*editor, bounds, 1.0f);

    juce::RectangleList<int> areas;
    // addWithoutMerging keeps each area as given. The fourth area is an 80 px band 100 px below
    // the spectrum's top, 20 px in from each side. The fifth straddles the spectrum's left edge,
    // starting 5 px outside it.
    for (const auto& area : { juce::Rectangle<int> { 40, 300, 30, 9 }, { 95, 520, 30, 14 }, { bounds.getRight() - 70, 410, 30, 3 }, view.withTrimmedTop (100).withHeight (80).reduced (20, 0), { view.getX() - 5, view.getY() + 10, 30, 30 }, { 0, bounds.getBottom() - 5, 8, 5 } })
        areas.addWithoutMerging (area);
    const auto frame = paintedBackdrop (*editor, areas, 1.0f);

    for (int y = 0; y < whole.getHeight(); ++y)
        for (int x = 0; x < whole.getWidth(); ++x)
        {
            // Inside any area the frame must equal the reference; outside, it must stay
            // transparent black.
            const auto expected = areas.containsPoint ({ x, y }) ? whole.getPixelAt (x, y) : juce::Colours::transparentBlack;
            ASSERT_EQ (frame.getPixelAt (x, y), expected) << x << ", " << y;
        }
}

TEST (EditorPainting, ScaledTheBackdropCoversTheWindowWithoutWrappingAtItsEdges)
{
    // As on a screen at 150 %: every pixel opaque, and the last column and
    // row continue the picture rather than bring in its opposite edge.
    SorvanePluginAudioProcessor processor;
    auto editor = openEditor (processor);
    // A 10000 px square clip covers the whole scaled image, e.g. 1140 x 975 for an editor of 760 x
    // 650.
    const auto image = paintedBackdrop (*editor, juce::Rectangle<int> (0, 0, 10000, 10000), 1.5f);
    const auto last = juce::Point<int> { image.getWidth() - 1, image.getHeight() - 1 };

    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            ASSERT_EQ (image.getPixelAt (x, y).getAlpha(), 255) << x << ", " << y;

    // Two colours count as close when their red, green and blue differences add up to at most 12.
    const auto closeTo = [] (juce::Colour a, juce::Colour b)
    { return std::abs (a.getRed() - b.getRed()) + std::abs (a.getGreen() - b.getGreen()) + std::abs (a.getBlue() - b.getBlue()) <= 12; };

    // Every seventh row of the last column and every seventh column of the last row are checked
    // against their inner neighbours.
    for (int y = 0; y < image.getHeight(); y += 7)
        EXPECT_TRUE (closeTo (image.getPixelAt (last.x, y), image.getPixelAt (last.x - 1, y))) << y;
    for (int x = 0; x < image.getWidth(); x += 7)
        EXPECT_TRUE (closeTo (image.getPixelAt (x, last.y), image.getPixelAt (x, last.y - 1))) << x;
}
}
