/*
 * Gives tests reach into the editor's private members and the processor's parameters. component
 * looks a member up by its field name in a table built on each call, and button and label cast
 * what it finds. analyses feeds the spectrum a tone and checks that it shows anything, and
 * visibleHeader reports which single header is shown. setPlain, plain and openEditor wrap
 * parameter access in plain units and editor creation.
 */
#include "EditorAccess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace
{
using Editor = SorvanePluginAudioProcessorEditor;
}

juce::Component& EditorAccess::component (Editor& e, const juce::String& name)
{
    // Maps each field name, spelled exactly as in code through the macros' stringising #, to a
    // lambda returning that member. SORVANE_WIDGET reaches one level deeper, through a pointer
    // member such as inputKnob, to its slider or button. The lambdas capture e by reference and
    // are only called while the map is alive. A new editor member needs a line here before a test
    // can name it.
    const std::map<juce::String, std::function<juce::Component&()>> members {
#define SORVANE_MEMBER(m)                              \
    {                                                  \
        #m, [&e]() -> juce::Component& { return e.m; } \
    }
#define SORVANE_WIDGET(m, part)                              \
    {                                                        \
        #m, [&e]() -> juce::Component& { return e.m->part; } \
    }
        SORVANE_MEMBER (inputPeakMeterL),
        SORVANE_MEMBER (inputPeakMeterR),
        SORVANE_MEMBER (outputPeakMeterL),
        SORVANE_MEMBER (outputPeakMeterR),
        SORVANE_MEMBER (inputRmsMeterL),
        SORVANE_MEMBER (inputRmsMeterR),
        SORVANE_MEMBER (outputRmsMeterL),
        SORVANE_MEMBER (outputRmsMeterR),
        SORVANE_MEMBER (inputLevelTextL),
        SORVANE_MEMBER (inputLevelTextR),
        SORVANE_MEMBER (outputLevelTextL),
        SORVANE_MEMBER (outputLevelTextR),
        SORVANE_MEMBER (inputPeakValueL),
        SORVANE_MEMBER (inputPeakValueR),
        SORVANE_MEMBER (outputPeakValueL),
        SORVANE_MEMBER (outputPeakValueR),
        SORVANE_MEMBER (inputMeterScale),
        SORVANE_MEMBER (outputMeterScale),
        SORVANE_MEMBER (vectorscopeContainer),
        SORVANE_MEMBER (polarSampleContainer),
        SORVANE_MEMBER (polarLevelContainer),
        SORVANE_MEMBER (spectrum),
        SORVANE_MEMBER (soundFieldHeader1),
        SORVANE_MEMBER (soundFieldHeader2),
        SORVANE_MEMBER (soundFieldHeader3),
        SORVANE_MEMBER (fftHeader),
        SORVANE_MEMBER (settingsHeader),
        SORVANE_MEMBER (infoHeader),
        SORVANE_MEMBER (versionLabel),
        SORVANE_MEMBER (makerLabel),
        SORVANE_MEMBER (vstNoticeLabel),
        SORVANE_MEMBER (asioNoticeLabel),
        SORVANE_MEMBER (promoLabel1),
        SORVANE_MEMBER (promoLabel2),
        SORVANE_MEMBER (promoLabel3),
        SORVANE_MEMBER (iosLink),
        SORVANE_MEMBER (androidLink),
        SORVANE_MEMBER (productLink),
        SORVANE_MEMBER (makerLink),
        SORVANE_MEMBER (infoText1),
        SORVANE_MEMBER (infoText2),
        SORVANE_MEMBER (infoText3),
        SORVANE_MEMBER (infoText4),
        SORVANE_MEMBER (infoText5),
        SORVANE_MEMBER (peakDetectionLabel),
        SORVANE_MEMBER (rmsDetectionLabel),
        SORVANE_MEMBER (fftSizeLabel),
        SORVANE_MEMBER (windowLabel),
        SORVANE_MEMBER (averageLabel),
        SORVANE_MEMBER (attackFftLabel),
        SORVANE_MEMBER (releaseFftLabel),
        SORVANE_MEMBER (autoGainLabel),
        SORVANE_MEMBER (blockSizeLabel),
        SORVANE_MEMBER (overlapLabel),
        SORVANE_MEMBER (peakSmoothLabel),
        SORVANE_MEMBER (rmsSmoothLabel),
        SORVANE_MEMBER (releaseGainLabel),
        SORVANE_MEMBER (titleLabel),
        SORVANE_MEMBER (lissajousButton),
        SORVANE_MEMBER (polarSampleButton),
        SORVANE_MEMBER (polarLevelButton),
        SORVANE_MEMBER (spectrumButton),
        SORVANE_MEMBER (settingsButton),
        SORVANE_MEMBER (infoButton),
        SORVANE_MEMBER (corbishPresetButton),
        SORVANE_MEMBER (naturalPresetButton),
        SORVANE_MEMBER (tbdAPresetButton),
        SORVANE_MEMBER (tbdBPresetButton),
        SORVANE_MEMBER (presetsLabel),
        SORVANE_MEMBER (vectorscopesLabel),
        SORVANE_MEMBER (fftGroupLabel),
        SORVANE_MEMBER (peakButton),
        SORVANE_MEMBER (rmsButton),
        SORVANE_MEMBER (fftSizeBox),
        SORVANE_MEMBER (blockSizeBox),
        SORVANE_MEMBER (overlapBox),
        SORVANE_MEMBER (windowBox),
        SORVANE_MEMBER (averagingBox),
        SORVANE_MEMBER (attackBox),
        SORVANE_MEMBER (releaseBox),
        SORVANE_MEMBER (peakSmootherBox),
        SORVANE_MEMBER (rmsSmootherBox),
        SORVANE_MEMBER (limiterReleaseBox),
        SORVANE_WIDGET (inputKnob, slider),
        SORVANE_WIDGET (outputKnob, slider),
        SORVANE_WIDGET (feedbackKnob, slider),
        SORVANE_WIDGET (wetDryKnob, slider),
        SORVANE_WIDGET (boostKnob, slider),
        SORVANE_WIDGET (cutoffKnob, slider),
        SORVANE_WIDGET (focusKnob, slider),
        SORVANE_WIDGET (widthKnob, slider),
        SORVANE_WIDGET (highShelfKnob, slider),
        SORVANE_WIDGET (approachToggle, button),
        SORVANE_WIDGET (enableFcToggle, button),
        SORVANE_WIDGET (bypassToggle, button),
        SORVANE_WIDGET (regulateToggle, button),
        SORVANE_MEMBER (regulateCaption),
        SORVANE_MEMBER (inputCaption),
        SORVANE_MEMBER (bypassCaption),
        SORVANE_MEMBER (outputCaption),
        SORVANE_MEMBER (feedbackCaption),
        SORVANE_MEMBER (wetDryCaption),
        SORVANE_MEMBER (boostCaption),
        SORVANE_MEMBER (cutoffCaption),
        SORVANE_MEMBER (focusCaption),
        SORVANE_MEMBER (approachCaption),
        SORVANE_MEMBER (fcEnableCaption),
        SORVANE_MEMBER (widthCaption),
        SORVANE_MEMBER (highShelfCaption),
#undef SORVANE_MEMBER
#undef SORVANE_WIDGET
    };

    const auto found = members.find (name);

    if (found == members.end())
    {
        // An unknown name fails the test without aborting it and returns the editor itself, so the
        // caller still gets a live reference to work on.
        ADD_FAILURE() << "no editor member " << name;
        return e;
    }

    return found->second();
}

juce::Button& EditorAccess::button (Editor& editor, const juce::String& name)
{
    // A dynamic_cast to a reference throws std::bad_cast when the component found is not a Button,
    // rather than returning null.
    return dynamic_cast<juce::Button&> (component (editor, name));
}

juce::Label& EditorAccess::label (Editor& editor, const juce::String& name)
{
    // As with button, a member that is not a Label makes the cast throw std::bad_cast.
    return dynamic_cast<juce::Label&> (component (editor, name));
}

bool EditorAccess::analyses (Editor& editor, int numSamples)
{
    for (int i = 0; i < numSamples; ++i)
    {
        // A sine of amplitude 0.5 advancing 0.05 rad per sample, a period of about 126 samples,
        // fed identically to both channels.
        const auto tone = 0.5f * std::sin (0.05f * (float) i);
        editor.spectrum.pushSample (tone, tone);
    }

    std::vector<float> levels;
    editor.spectrum.copyDisplayLevels (3, levels);
    // True once any display level exceeds -99. With numSamples 0 nothing is pushed, and the answer
    // rests only on what the spectrum already held.
    return std::any_of (levels.begin(), levels.end(), [] (float level)
                        { return level > -99.0f; });
}

juce::String EditorAccess::visibleHeader (Editor& editor)
{
    juce::StringArray visible;

    for (auto* header : editor.headers())
        if (header->isVisible())
            visible.add (header->getText());

    // Exactly one visible header yields its text. None or several yield an empty string, so a test
    // comparing against a header name fails in both cases.
    return visible.size() == 1 ? visible[0] : juce::String();
}

void setPlain (SorvanePluginAudioProcessor& processor, const juce::String& id, float value)
{
    auto* parameter = processor.apvts.getParameter (id);
    // The parameter takes values normalised to 0..1, so the plain value is first mapped through
    // the parameter's range. setValueNotifyingHost also informs the parameter's listeners, as a
    // host edit would.
    parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
}

float plain (SorvanePluginAudioProcessor& processor, const juce::String& id)
{
    // Reads the tree's atomic raw value, which is in the parameter's plain units and so matches
    // what setPlain was given.
    return processor.apvts.getRawParameterValue (id)->load();
}

std::unique_ptr<SorvanePluginAudioProcessorEditor> openEditor (SorvanePluginAudioProcessor& processor)
{
    // createEditor returns a base-class pointer. A result of any other editor type casts to null,
    // leaving the returned pointer empty.
    return std::unique_ptr<SorvanePluginAudioProcessorEditor> (dynamic_cast<SorvanePluginAudioProcessorEditor*> (processor.createEditor()));
}
