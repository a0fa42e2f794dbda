#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** Loads the plug-in through the framework's own hosting, as a host would. */
namespace HostedPlugin
{
/** Loads the plug-in in `format` ("VST3": a .vst3 bundle path; "LV2": a URI,
    found in `lv2Folder`, since the framework's LV2 hosting ignores LV2_PATH).
    Throws std::runtime_error when it cannot.
*/
std::unique_ptr<juce::AudioPluginInstance> load (const juce::String& format,
                                                 const juce::String& fileOrUri,
                                                 const juce::File& lv2Folder,
                                                 double sampleRate,
                                                 int blockSize);

/** What a host scanning the format's default folders (for VST3 ~/.vst3,
    /usr/lib/vst3, /usr/local/lib/vst3) finds whose file name contains `name`. */
juce::StringArray findInDefaultFolders (const juce::String& format, const juce::String& name);

/** The parameter with this ID; the wrappers number parameters differently. */
juce::AudioProcessorParameter* findParameter (juce::AudioPluginInstance& plugin, const juce::String& id);

/** Sets a parameter from one of its own texts or a plain number, through the plug-in's text conversion. */
void setFromText (juce::AudioProcessorParameter& parameter, const juce::String& text);

/** Runs the audio through in blocks after preparing, as a host would. */
juce::AudioBuffer<float> process (juce::AudioPluginInstance& plugin, const juce::AudioBuffer<float>& input, double sampleRate, int blockSize);
} // namespace HostedPlugin
