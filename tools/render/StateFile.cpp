#include "StateFile.h"

#include "UsageError.h"
#include "processor/StateBlob.h"

namespace
{
// Values travel as decimal text in the blob; this is far below any step a parameter has.
constexpr float normalisedTolerance = 1.0e-6f;

[[noreturn]] void fail (const juce::File& file, const juce::String& why)
{
    throw UsageError (("state file \"" + file.getFullPathName() + "\" " + why).toStdString());
}

/** The tag of the XML inside a state blob, or an empty string when it holds
    none. Read with the processor's own guarded reader: a file is any bytes. */
juce::String rootTagOf (const juce::MemoryBlock& blob)
{
    if (auto xml = StateBlob::readXml (blob.getData(), (int) blob.getSize()))
        return xml->getTagName();

    return {};
}
} // namespace

namespace StateFile
{
void load (juce::AudioProcessor& processor, const juce::File& file)
{
    if (! file.existsAsFile())
        fail (file, "does not exist");

    juce::MemoryBlock blob;

    if (! file.loadFileAsData (blob))
        fail (file, "cannot be read");

    // The processor ignores blobs it does not recognise, so check first and
    // refuse what would silently change nothing.
    const auto tag = rootTagOf (blob);

    if (tag.isEmpty())
        fail (file, "is not a saved state");

    const auto ownTag = rootTagOf (capture (processor));

    if (ownTag.isNotEmpty() && ! tag.equalsIgnoreCase (ownTag))
        fail (file, "is a state of something else (\"" + tag + "\", not \"" + ownTag + "\")");

    processor.setStateInformation (blob.getData(), (int) blob.getSize());
}

juce::MemoryBlock capture (juce::AudioProcessor& processor)
{
    juce::MemoryBlock blob;
    processor.getStateInformation (blob);
    return blob;
}

bool reproducesParameters (juce::AudioProcessor& processor, juce::AudioProcessor& fresh, const juce::MemoryBlock& blob)
{
    fresh.setStateInformation (blob.getData(), (int) blob.getSize());

    const auto& expected = processor.getParameters();
    const auto& restored = fresh.getParameters();

    if (expected.size() != restored.size())
        return false;

    for (int i = 0; i < expected.size(); ++i)
        if (std::abs (expected[i]->getValue() - restored[i]->getValue()) > normalisedTolerance)
            return false;

    return true;
}
} // namespace StateFile
