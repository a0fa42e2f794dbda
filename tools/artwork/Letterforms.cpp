/*
 * Builds centre lines for the capitals S, O, R, V, A, N and E in cap-height units and lays words
 * out from them. Ends on the baseline or cap line are run half a cap height past it, so clipping
 * to the band trims them flat. layOut places glyphs with kerning and tracking, scales the joined
 * lines to pixels, strokes them and returns the outline with its clipping band.
 */
#include "Letterforms.h"

#include <cmath>
#include <vector>

namespace
{
using Letterforms::Glyph;

// Diagonal letters leave open space beside them; these pairs sit closer.
float kerning (juce::juce_wchar left, juce::juce_wchar right)
{
    struct Pair
    {
        juce::juce_wchar left, right;
        float amount;
    };

    // Amounts are in cap heights and shift the right letter; "RV" pulls V 0.12 left. Unlisted
    // pairs get none, as does the first letter, whose previous character is 0.
    static constexpr Pair pairs[] { { 'R', 'V', -0.12f }, { 'V', 'A', -0.3f }, { 'A', 'N', -0.06f } };

    for (const auto& pair : pairs)
        if (pair.left == left && pair.right == right)
            return pair.amount;

    return 0.0f;
}

// Ends on the baseline or the cap line run on past it, so that clipping to
// the band cuts them flat whatever their slant.
juce::Point<float> runOnPastBand (juce::Point<float> end, juce::Point<float> inner)
{
    const auto direction = end - inner;
    const auto onBand = juce::approximatelyEqual (end.y, 0.0f) || juce::approximatelyEqual (end.y, 1.0f);

    // Ends off the band stay, and so do near-flat segments such as E's arms, where dividing by the
    // tiny y step would fling the end far sideways.
    if (! onBand || std::abs (direction.y) < 1.0e-3f)
        return end;

    // The step is scaled until its y part is 0.5: for V's start (0,0) with inner point (0.44,1),
    // direction (-0.44,-1) becomes (-0.22,-0.5).
    return end + direction * (0.5f / std::abs (direction.y));
}

Glyph polyline (std::vector<juce::Point<float>> points, float advance)
{
    points.front() = runOnPastBand (points.front(), points[1]);
    points.back() = runOnPastBand (points.back(), points[points.size() - 2]);

    juce::Path path;
    path.startNewSubPath (points.front());

    for (size_t i = 1; i < points.size(); ++i)
        path.lineTo (points[i]);

    return { path, advance };
}

// A geometric S from two stacked bowls; the lower one is a little wider so
// the letter does not look top-heavy.
Glyph letterS()
{
    juce::Path path;
    const auto pi = juce::MathConstants<float>::pi;
    path.addCentredArc (0.34f, 0.25f, 0.31f, 0.25f, 0.0f, pi * 0.34f, -pi, true);
    // Joined to the first arc rather than starting a new subpath, so the spine is one stroke.
    path.addCentredArc (0.34f, 0.75f, 0.34f, 0.25f, 0.0f, 0.0f, pi * 1.34f, false);
    return { path, 0.68f };
}

Glyph letterO()
{
    juce::Path path;
    path.addEllipse (0.0f, 0.0f, 1.0f, 1.0f);
    return { path, 1.0f };
}

Glyph letterR()
{
    juce::Path path;
    // The stem starts at y = 1.5, already half a cap height below the baseline, where
    // runOnPastBand would put it.
    path.startNewSubPath (0.0f, 1.5f);
    path.lineTo (0.0f, 0.0f);
    path.lineTo (0.32f, 0.0f);
    path.addCentredArc (0.32f, 0.26f, 0.26f, 0.26f, 0.0f, 0.0f, juce::MathConstants<float>::pi, false);
    path.lineTo (0.0f, 0.52f);
    path.startNewSubPath (0.3f, 0.52f);
    // The leg from (0.3,0.52) towards (0.66,1) runs on to about (1.035,1.5).
    path.lineTo (runOnPastBand ({ 0.66f, 1.0f }, { 0.3f, 0.52f }));
    return { path, 0.66f };
}

Glyph letterN()
{
    return polyline ({ { 0.0f, 1.0f }, { 0.0f, 0.0f }, { 0.78f, 1.0f }, { 0.78f, 0.0f } }, 0.78f);
}

Glyph letterE()
{
    auto glyph = polyline ({ { 0.64f, 0.0f }, { 0.0f, 0.0f }, { 0.0f, 1.0f }, { 0.64f, 1.0f } }, 0.64f);
    // The bar lies between the band edges, so it is added after polyline and never run on.
    glyph.centreLine.startNewSubPath (0.0f, 0.5f);
    glyph.centreLine.lineTo (0.54f, 0.5f);
    return glyph;
}
}

Letterforms::Glyph Letterforms::glyphFor (juce::juce_wchar letter)
{
    switch (letter)
    {
        case 'S':
            return letterS();
        case 'O':
            return letterO();
        case 'R':
            return letterR();
        case 'V':
            return polyline ({ { 0.0f, 0.0f }, { 0.44f, 1.0f }, { 0.88f, 0.0f } }, 0.88f);
        // An A without its bar, the mirror of the V beside it.
        case 'A':
            return polyline ({ { 0.0f, 1.0f }, { 0.44f, 0.0f }, { 0.88f, 1.0f } }, 0.88f);
        case 'N':
            return letterN();
        case 'E':
            return letterE();
        default:
            // Empty path and zero advance; layOut still adds tracking after it.
            return { {}, 0.0f };
    }
}

Letterforms::Word Letterforms::layOut (const juce::String& word, float tracking, float capHeight)
{
    juce::Path centreLines;
    auto x = 0.0f;
    juce::juce_wchar previous = 0;

    for (const auto letter : word)
    {
        x += kerning (previous, letter);
        const auto glyph = glyphFor (letter);
        centreLines.addPath (glyph.centreLine, juce::AffineTransform::translation (x, 0.0f));
        x += glyph.advance + tracking;
        previous = letter;
    }

    centreLines.applyTransform (juce::AffineTransform::scale (capHeight));
    Word laidOut;
    juce::PathStrokeType (strokeWeight * capHeight, juce::PathStrokeType::mitered, juce::PathStrokeType::butt)
        .createStrokedPath (laidOut.outline, centreLines);
    // Non-zero winding keeps overlapping strokes filled, as where E's bar meets its stem.
    laidOut.outline.setUsingNonZeroWinding (true);

    const auto half = strokeWeight / 2.0f;
    // Drops the tracking added after the last letter and adds half a stroke at each side: "VA" at
    // tracking 0.42 ends at x = 2.3, giving width 2.03.
    const auto width = x - tracking + strokeWeight;
    laidOut.band = juce::Rectangle<float> { -half, -half, width, 1.0f + strokeWeight } * capHeight;
    return laidOut;
}
