#include "StandaloneSettings.h"

#include <juce_data_structures/juce_data_structures.h>

void writeStandaloneSettings (const juce::File& settingsFile, const juce::MemoryBlock& state, double sampleRate, int blockSize)
{
    juce::XmlElement device ("DEVICESETUP");
    device.setAttribute ("deviceType", "JACK");
    device.setAttribute ("audioOutputDeviceName", "system");
    device.setAttribute ("audioInputDeviceName", "system");
    device.setAttribute ("audioDeviceRate", sampleRate);
    device.setAttribute ("audioDeviceBufferSize", blockSize);
    // Without explicit channel masks the shell opens JACK with no channels at
    // all and never activates its client.
    device.setAttribute ("audioDeviceInChans", "11");
    device.setAttribute ("audioDeviceOutChans", "11");

    juce::PropertiesFile::Options options;
    options.storageFormat = juce::PropertiesFile::storeAsXML;
    juce::PropertiesFile settings (settingsFile, options);
    settings.setValue ("audioSetup", &device);
    settings.setValue ("shouldMuteInput", "0"); // the shell mutes the input unless told not to
    settings.setValue ("filterState", state.toBase64Encoding());

    if (! settings.save())
        throw std::runtime_error ("cannot write " + settingsFile.getFullPathName().toStdString());
}
