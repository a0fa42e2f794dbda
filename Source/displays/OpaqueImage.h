#pragma once

#include <juce_graphics/juce_graphics.h>

namespace OpaqueImage
{
/** The same pixels as an opaque ARGB image, seen as RGB: the framework
    then copies them where it would blend them, at half the cost, and
    ignores their alpha. Writing into the view writes into the image. */
juce::Image seenAsRgb (const juce::Image& opaqueArgb);
}
