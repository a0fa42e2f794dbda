#include "AlignedComparison.h"
#include "HostedPlugin.h"
#include "StandaloneSettings.h"
#include "TestSignal.h"
#include "WavFiles.h"

#include <cmath>
#include <iostream>

// sorvane-host-check: the C++ half of the end-to-end host tests.
//   signal OUT RATE SECONDS SILENCE
//       writes the test material
//   host FORMAT PLUGIN LV2FOLDER IN OUT RESTORED BLOCK IDS [ID=TEXT]...
//       loads the plug-in, checks that every ID in the comma-separated IDS
//       exists, sets the parameters, renders IN to OUT, then renders IN again
//       through a second instance given the first one's state, to RESTORED
//   first-blocks FORMAT PLUGIN LV2FOLDER
//       at several rates and block sizes: loads the plug-in, prepares it and
//       processes at once, enabling no bus, as a validator or simple host does
//   find FORMAT NAME
//       lists the plug-ins of FORMAT whose file name contains NAME that a host
//       finds in the format's default folders; fails when there is none
//   standalone-settings SETTINGS STATE RATE BLOCK
//       writes the app's settings file: JACK, unmuted input, STATE restored
//   editor FORMAT PLUGIN LV2FOLDER
//       opens the plug-in's window on the display, as a host shows it, and
//       checks that it comes up inside the editor's size limits (a
//       full-screen window manager may enlarge it)
//   compare REFERENCE CANDIDATE MAXLAG TOLERANCE
//       aligns by cross-correlation and fails when the difference exceeds TOLERANCE
namespace
{
constexpr int minimumComparedFrames = 48000;

int makeSignal (const juce::StringArray& args)
{
    const auto rate = args[2].getDoubleValue();
    WavFiles::write (juce::File (args[1]), makeTestSignal (rate, args[3].getDoubleValue(), args[4].getDoubleValue()), rate);
    return 0;
}

void checkIds (juce::AudioPluginInstance& plugin, const juce::StringArray& ids)
{
    for (const auto& id : ids)
        if (HostedPlugin::findParameter (plugin, id) == nullptr)
            throw std::runtime_error (("the hosted plug-in has no parameter \"" + id + "\"").toStdString());

    std::cout << "found all " << ids.size() << " parameters by ID among the plug-in's " << plugin.getParameters().size() << "\n";
}

int host (const juce::StringArray& args)
{
    const auto& format = args[1];
    double rate = 0.0;
    const auto input = WavFiles::read (juce::File (args[4]), &rate);
    const auto blockSize = args[7].getIntValue();

    auto plugin = HostedPlugin::load (format, args[2], juce::File (args[3]), rate, blockSize);
    checkIds (*plugin, juce::StringArray::fromTokens (args[8], ",", ""));

    for (int i = 9; i < args.size(); ++i)
    {
        const auto id = args[i].upToFirstOccurrenceOf ("=", false, false);
        auto* parameter = HostedPlugin::findParameter (*plugin, id);

        if (parameter == nullptr)
            throw std::runtime_error (("no parameter " + id).toStdString());

        HostedPlugin::setFromText (*parameter, args[i].fromFirstOccurrenceOf ("=", false, false));
        std::cout << id << " = " << parameter->getCurrentValueAsText() << "\n";
    }

    WavFiles::write (juce::File (args[5]), HostedPlugin::process (*plugin, input, rate, blockSize), rate);

    juce::MemoryBlock state;
    plugin->getStateInformation (state);
    auto restored = HostedPlugin::load (format, args[2], juce::File (args[3]), rate, blockSize);
    restored->setStateInformation (state.getData(), (int) state.getSize());
    WavFiles::write (juce::File (args[6]), HostedPlugin::process (*restored, input, rate, blockSize), rate);
    return 0;
}

int editor (const juce::StringArray& args)
{
    auto plugin = HostedPlugin::load (args[1], args[2], juce::File (args[3]), 48000.0, 512);
    std::unique_ptr<juce::AudioProcessorEditor> window (plugin->createEditorIfNeeded());

    if (window == nullptr)
        throw std::runtime_error ("the plug-in offers no window");

    window->setVisible (true);
    window->addToDesktop (juce::ComponentPeer::windowHasTitleBar);
    juce::MessageManager::getInstance()->runDispatchLoopUntil (1500);

    const auto size = window->getLocalBounds();
    std::cout << args[1] << " window: " << size.getWidth() << " x " << size.getHeight() << "\n";
    window.reset();
    plugin.reset();

    if (size.getWidth() < 760 || size.getHeight() < 650 || size.getWidth() > 1400 || size.getHeight() > 900)
        throw std::runtime_error ("the window is not between 760 x 650 and 1400 x 900");

    return 0;
}

int firstBlocks (const juce::StringArray& args)
{
    for (const double rate : { 44100.0, 48000.0, 96000.0, 192000.0 })
        for (const int blockSize : { 1, 64, 8192 })
        {
            auto plugin = HostedPlugin::load (args[1], args[2], juce::File (args[3]), rate, blockSize);
            plugin->setRateAndBufferSizeDetails (rate, blockSize);
            plugin->prepareToPlay (rate, blockSize);

            const auto inputs = plugin->getTotalNumInputChannels(), outputs = plugin->getTotalNumOutputChannels();
            if (inputs != 2 || outputs != 2)
                throw std::runtime_error (("at " + juce::String (rate) + " Hz the host sees " + juce::String (inputs) + " inputs and "
                                           + juce::String (outputs) + " outputs, not a stereo pair each")
                                              .toStdString());

            // The VST3 wrapper adds a bypass of its own unless the plug-in names one.
            int bypassControls = 0;
            for (auto* parameter : plugin->getParameters())
                bypassControls += parameter->getName (100) == "Bypass" ? 1 : 0;
            if (args[1] == "VST3" && bypassControls != 1)
                throw std::runtime_error (("the VST3 shows " + juce::String (bypassControls) + " parameters named Bypass").toStdString());

            juce::AudioBuffer<float> block (2, blockSize);
            juce::MidiBuffer midi;
            juce::Random random (blockSize);
            for (int pass = 0; pass < 3; ++pass)
            {
                for (int channel = 0; channel < 2; ++channel)
                    for (int i = 0; i < blockSize; ++i)
                        block.setSample (channel, i, 0.5f * random.nextFloat() - 0.25f);

                plugin->processBlock (block, midi);

                for (int channel = 0; channel < 2; ++channel)
                    for (int i = 0; i < blockSize; ++i)
                        if (! std::isfinite (block.getSample (channel, i)) || std::abs (block.getSample (channel, i)) > 2.0f)
                            throw std::runtime_error (("at " + juce::String (rate) + " Hz, blocks of " + juce::String (blockSize)
                                                       + ": output out of range")
                                                          .toStdString());
            }
            plugin->releaseResources();
        }

    std::cout << args[1] << ": created, prepared and processed at once at 4 rates, blocks of 1, 64 and 8192\n";
    return 0;
}

int find (const juce::StringArray& args)
{
    const auto found = HostedPlugin::findInDefaultFolders (args[1], args[2]);

    for (const auto& file : found)
        std::cout << file << "\n";

    return found.isEmpty() ? 1 : 0;
}

int standaloneSettings (const juce::StringArray& args)
{
    juce::MemoryBlock state;

    if (! juce::File (args[2]).loadFileAsData (state))
        throw std::runtime_error ("cannot read " + args[2].toStdString());

    writeStandaloneSettings (juce::File (args[1]), state, args[3].getDoubleValue(), args[4].getIntValue());
    return 0;
}

int compare (const juce::StringArray& args)
{
    const auto reference = WavFiles::read (juce::File (args[1]));
    const auto candidate = WavFiles::read (juce::File (args[2]));
    const auto result = alignAndCompare (reference, candidate, args[3].getIntValue());
    const auto tolerance = (float) args[4].getDoubleValue();

    std::cout << "lag " << result.lag << " frames, " << result.comparedFrames << " frames compared, largest difference "
              << result.maxDifference << " (tolerance " << tolerance << ")\n";

    return result.comparedFrames >= minimumComparedFrames && result.maxDifference <= tolerance ? 0 : 1;
}
} // namespace

int main (int argc, char* argv[])
{
    juce::ScopedJuceInitialiser_GUI juce;
    const juce::StringArray args (argv + 1, argc - 1);

    try
    {
        if (args[0] == "signal" && args.size() == 5)
            return makeSignal (args);
        if (args[0] == "host" && args.size() >= 9)
            return host (args);
        if (args[0] == "first-blocks" && args.size() == 4)
            return firstBlocks (args);
        if (args[0] == "find" && args.size() == 3)
            return find (args);
        if (args[0] == "standalone-settings" && args.size() == 5)
            return standaloneSettings (args);
        if (args[0] == "editor" && args.size() == 4)
            return editor (args);
        if (args[0] == "compare" && args.size() == 5)
            return compare (args);

        std::cerr << "usage: see the comment at the top of HostCheckMain.cpp\n";
        return 2;
    }
    catch (const std::exception& error)
    {
        std::cerr << "sorvane-host-check: " << error.what() << "\n";
        return 1;
    }
}
