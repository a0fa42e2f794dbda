// Draws the pictures the window and the desktop entry use, into the folder
// given on the command line (the repository's Resources/).

#include "Backdrop.h"
#include "Emblem.h"
#include "Wordmark.h"

#include <juce_graphics/juce_graphics.h>

#include <iostream>

namespace
{
bool writePng (const juce::Image& picture, const juce::File& file)
{
    file.deleteFile();
    juce::FileOutputStream stream { file };

    if (! stream.openedOk() || ! juce::PNGImageFormat().writeImageToStream (picture, stream))
    {
        std::cerr << "sorvane-artwork: cannot write " << file.getFullPathName() << "\n";
        return false;
    }

    return true;
}
}

int main (int argc, char* argv[])
{
    if (argc != 2)
    {
        std::cerr << "usage: sorvane-artwork FOLDER\n";
        return 2;
    }

    const auto folder = juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]);

    const auto written = writePng (drawBackdrop (1520, 1301), folder.getChildFile ("background.png"))
                         && writePng (drawEmblem (417), folder.getChildFile ("emblem.png"))
                         && writePng (drawWordmark (1920, 389), folder.getChildFile ("wordmark.png"));
    return written ? 0 : 1;
}
