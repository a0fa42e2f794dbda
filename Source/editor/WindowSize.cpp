/*
 * Maps the window size to and from two parameters, converting between pixels and each parameter's
 * normalised range; a parameter that does not exist reads as its fallback and ignores writes.
 */
#include "WindowSize.h"

namespace WindowSize
{
namespace
{
    int read (juce::AudioProcessorValueTreeState& tree, const char* id, int fallback)
    {
        if (auto* parameter = tree.getParameter (id))
            return static_cast<int> (parameter->convertFrom0to1 (parameter->getValue()));

        return fallback;
    }

    void write (juce::AudioProcessorValueTreeState& tree, const char* id, int pixels)
    {
        if (auto* parameter = tree.getParameter (id))
            parameter->setValueNotifyingHost (parameter->convertTo0to1 (static_cast<float> (pixels)));
    }
}

juce::Point<int> saved (juce::AudioProcessorValueTreeState& tree)
{
    return { read (tree, "windowWidth", 760), read (tree, "windowHeight", 650) };
}

void save (juce::AudioProcessorValueTreeState& tree, int width, int height)
{
    write (tree, "windowWidth", width);
    write (tree, "windowHeight", height);
}
}
