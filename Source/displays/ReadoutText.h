#pragma once

#include <juce_core/juce_core.h>

namespace Gui
{
/** A level in dB as a whole number, halves rounded away from zero and
    never shown as "-0". A reading that is not a number shows the -100
    floor, so the readout never prints "nan".
*/
juce::String readoutText (float decibels);
}
