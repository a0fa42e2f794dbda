#pragma once

#include <juce_graphics/juce_graphics.h>

/** The wordmark's letters as centre lines of a monoline stroke.
    Cap height is 1 unit, the baseline at y = 1, the cap line at y = 0. */
namespace Letterforms
{
/** Stroke weight the letters are designed for, in cap heights. */
constexpr float strokeWeight = 0.15f;

/** The centre line of one capital letter, starting at x = 0, and its advance width. */
struct Glyph
{
    juce::Path centreLine;
    float advance;
};

/** Letters of "SORVANE" only; any other character gives an empty glyph. */
Glyph glyphFor (juce::juce_wchar letter);

/** A word's stroked outline. Fill it clipped to `band`: stems and pointed
    joins then end flat on the baseline and the cap line. */
struct Word
{
    juce::Path outline;
    juce::Rectangle<float> band;
};

/** Lays out a word at the given cap height in pixels (stroked at that size,
    so curves stay smooth), with `tracking` cap heights between letters. */
Word layOut (const juce::String& word, float tracking, float capHeight);
}
