/*
 * Forwards each tree parameter change, by ID and plain value, to the engine mapping.
 */
#include "onParamChangeListener.h"

#include "EngineParameterMapping.h"

void onParamChangeListener::parameterChanged (const juce::String& parameterID, float newValue)
{
    applyEngineParameter (stackData, parameterID.toRawUTF8(), newValue);
}
