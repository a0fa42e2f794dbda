/*
 * Looks for the manual's index.html first in share/doc/sorvane under several ancestors of the
 * running executable, then in a folder fixed at compile time, and turns a found folder into file
 * URLs of its pages. Nothing is cached, so each call searches again.
 */
#include "ManualLocation.h"

namespace ManualLocation
{
namespace
{
    bool holdsManual (const juce::File& folder)
    {
        return folder.getChildFile ("index.html").existsAsFile();
    }
}

juce::File findFrom (const juce::File& programFile, const juce::File& sourceManual)
{
    // bin/Sorvane, lib/lv2/Sorvane.lv2/Sorvane.so and
    // lib/vst3/Sorvane.vst3/Contents/x86_64-linux/Sorvane.so all lie a few
    // folders below the prefix (one more with a multiarch lib folder).
    auto folder = programFile.getParentDirectory();

    // At most seven ancestors, stopping early at the root, whose parent is itself: for
    // /usr/bin/Sorvane it tries /usr/bin/share/doc/sorvane, then /usr/share/doc/sorvane.
    for (int depth = 0; depth < 7 && folder != folder.getParentDirectory(); ++depth)
    {
        const auto installed = folder.getChildFile ("share/doc/sorvane");

        if (holdsManual (installed))
            return installed;

        folder = folder.getParentDirectory();
    }

    if (holdsManual (sourceManual))
        return sourceManual;

    return {};
}

juce::File find()
{
    return findFrom (juce::File::getSpecialLocation (juce::File::currentExecutableFile), juce::File (SORVANE_SOURCE_MANUAL));
}
}

namespace ManualLocation
{
juce::URL page (const char* fileName, const char* anchor)
{
    const auto manual = find();

    if (manual == juce::File())
        return {};

    const juce::URL url (manual.getChildFile (fileName));
    return anchor != nullptr ? url.withAnchor (anchor) : url;
}
}
