#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The window's pictures, decoded from the plug-in's binary data. */
namespace EditorPictures
{
/** Decodes without the framework's image cache, whose timer must not
    outlive the message thread of a host that unloads the plug-in.
    An undecodable picture gives an invalid image. */
juce::Image decode (const void* data, int size);

/** A copy with every pixel's brightness multiplied by factor. */
juce::Image brightened (const juce::Image& image, float factor);
}
