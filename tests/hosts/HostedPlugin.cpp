/*
 * Loads a plug-in through the framework's hosting, finds installed copies and parameters, and runs
 * audio through an instance. load matches the requested format by name, turns the file or URI into
 * a description and creates an instance at the given rate and block size. findParameter and
 * setFromText then work on that instance, and process prepares it, feeds it fixed-size blocks and
 * releases it. Each function builds its own AudioPluginFormatManager with the default formats, so
 * calls share no state. Failures raise std::runtime_error, except findParameter, which returns
 * nullptr.
 */
#include "HostedPlugin.h"

namespace HostedPlugin
{
std::unique_ptr<juce::AudioPluginInstance> load (const juce::String& format,
                                                 const juce::String& fileOrUri,
                                                 const juce::File& lv2Folder,
                                                 double sampleRate,
                                                 int blockSize)
{
    juce::AudioPluginFormatManager formats;
    formats.addDefaultFormats();

    // Only the first format named `format` is used, because the body returns or throws. Leaving
    // the loop means no hosted format has that name.
    for (auto* candidate : formats.getFormats())
    {
        if (candidate->getName() != format)
            continue;

        // The folder is scanned before the lookup so that findAllTypesForFile can resolve a URI
        // from it. The list the scan returns is discarded.
        if (format == "LV2")
            candidate->searchPathsForPlugins (juce::FileSearchPath (lv2Folder.getFullPathName()), true, false);

        juce::OwnedArray<juce::PluginDescription> descriptions;
        candidate->findAllTypesForFile (descriptions, fileOrUri);

        if (descriptions.isEmpty())
            throw std::runtime_error ((format + " plug-in not found: " + fileOrUri).toStdString());

        juce::String error;
        // A bundle may describe several types; only the first is instantiated.
        auto instance = formats.createPluginInstance (*descriptions[0], sampleRate, blockSize, error);

        if (instance == nullptr)
            throw std::runtime_error ((format + " plug-in did not load: " + error).toStdString());

        return instance;
    }

    throw std::runtime_error (("no hosting for format " + format).toStdString());
}

juce::StringArray findInDefaultFolders (const juce::String& format, const juce::String& name)
{
    juce::AudioPluginFormatManager formats;
    formats.addDefaultFormats();
    juce::StringArray found;

    for (auto* candidate : formats.getFormats())
        if (candidate->getName() == format)
            for (const auto& file : candidate->searchPathsForPlugins (candidate->getDefaultLocationsToSearch(), true, false))
                if (juce::File (file).getFileName().contains (name))
                    found.add (file);

    return found;
}

juce::AudioProcessorParameter* findParameter (juce::AudioPluginInstance& plugin, const juce::String& id)
{
    // VST3 parameter IDs are numbers: the framework's VST3 wrapper uses the
    // ID's string hash with the top bit cleared. LV2 parameters are properties
    // "<plug-in URI>:<ID>", which the framework's LV2 hosting prefixes "des:".
    const auto vst3Id = juce::String ((juce::uint32) id.hashCode() & 0x7fffffffu);

    for (auto* parameter : plugin.getParameters())
    {
        // Parameters that are not HostedParameter have no ID to compare and are skipped.
        if (auto* hosted = dynamic_cast<juce::AudioPluginInstance::HostedParameter*> (parameter))
        {
            const auto hostedId = hosted->getParameterID();
            // For example "des:<uri>:gain" matches id "gain", because only the text after the last
            // colon is compared.
            const auto isLv2Property = hostedId.startsWith ("des:") && hostedId.fromLastOccurrenceOf (":", false, false) == id;

            // Trying all three forms lets one ID work across formats. The first parameter that
            // matches is returned.
            if (hostedId == id || hostedId == vst3Id || isLv2Property)
                return parameter;
        }
    }

    return nullptr;
}

void setFromText (juce::AudioProcessorParameter& parameter, const juce::String& text)
{
    // The gesture brackets the change as a host does for a user edit. The text is parsed by the
    // parameter itself, so it must be in that parameter's own format.
    parameter.beginChangeGesture();
    parameter.setValueNotifyingHost (parameter.getValueForText (text));
    parameter.endChangeGesture();
}

juce::AudioBuffer<float> process (juce::AudioPluginInstance& plugin, const juce::AudioBuffer<float>& input, double sampleRate, int blockSize)
{
    // Buses are enabled before the channel totals are read, because the totals count only active
    // buses.
    plugin.enableAllBuses();
    // The block is as wide as the larger of the input and output counts so processBlock has room
    // for both. Only channels 0 and 1 carry audio.
    const auto channels = std::max (plugin.getTotalNumInputChannels(), plugin.getTotalNumOutputChannels());

    if (channels < 2)
        throw std::runtime_error ("the plug-in is not stereo");

    plugin.setRateAndBufferSizeDetails (sampleRate, blockSize);
    plugin.prepareToPlay (sampleRate, blockSize);

    juce::AudioBuffer<float> output (2, input.getNumSamples());
    juce::AudioBuffer<float> block (channels, blockSize);
    juce::MidiBuffer midi;

    // For example, 1000 samples at blockSize 512 give blocks of 512 and 488. setSize shrinks the
    // last block without reallocating.
    for (int start = 0; start < input.getNumSamples(); start += blockSize)
    {
        const auto frames = std::min (blockSize, input.getNumSamples() - start);
        block.setSize (channels, frames, false, false, true);
        // Clearing zeroes the extra channels and drops the previous block's output before the new
        // input is copied in.
        block.clear();

        for (int channel = 0; channel < 2; ++channel)
            block.copyFrom (channel, 0, input, channel, start, frames);

        midi.clear();
        plugin.processBlock (block, midi);

        for (int channel = 0; channel < 2; ++channel)
            output.copyFrom (channel, start, block, channel, 0, frames);
    }

    plugin.releaseResources();
    return output;
}
} // namespace HostedPlugin
