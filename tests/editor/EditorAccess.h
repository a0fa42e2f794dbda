#pragma once

#include "editor/SorvanePluginPluginEditor.h"

#include <memory>

/** What the tests reach inside the editor, by the members' own names. */
struct EditorAccess
{
    using Editor = SorvanePluginAudioProcessorEditor;

    /** A component the editor places, by member name; knobs and toggles give
        their slider or button. Fails the test for an unknown name. */
    static juce::Component& component (Editor& editor, const juce::String& name);
    static juce::Button& button (Editor& editor, const juce::String& name);
    static juce::Label& label (Editor& editor, const juce::String& name);

    static FFTComponent& spectrum (Editor& editor) { return editor.spectrum; }
    static VectorscopeContainer& vectorscope (Editor& editor) { return editor.vectorscopeContainer; }
    static PolarSampleContainer& polarSample (Editor& editor) { return editor.polarSampleContainer; }
    static PolarLevelContainer& polarLevel (Editor& editor) { return editor.polarLevelContainer; }

    /** Whether the analyser works on what it is given: it turns a few
        thousand samples of a tone into a curve only while enabled. */
    static bool analyses (Editor& editor, int numSamples = 4000);

    /** The visible header's text, or "" when none or more than one shows. */
    static juce::String visibleHeader (Editor& editor);
};

/** A processor with its parameters set from plain values. */
void setPlain (SorvanePluginAudioProcessor& processor, const juce::String& id, float value);
float plain (SorvanePluginAudioProcessor& processor, const juce::String& id);

/** Opens the editor the way a host does. */
std::unique_ptr<SorvanePluginAudioProcessorEditor> openEditor (SorvanePluginAudioProcessor& processor);
