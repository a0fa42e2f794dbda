// Draws the pictures the window and the desktop entry use into the first
// folder given (the repository's Resources/), and the manual's small emblem
// into the second, when given (docs/images/).

#include "Backdrop.h"
#include "Emblem.h"
#include "Wordmark.h"

#include <juce_graphics/juce_graphics.h>

#include <iostream>

namespace
{
// Written beside the target and moved over it, so a failed run never leaves
// a half-written picture in the tree.
bool writePng (const juce::Image& picture, const juce::File& file)
{
    file.getParentDirectory().createDirectory();
    juce::TemporaryFile temporary { file };
    bool written = false;

    if (juce::FileOutputStream stream { temporary.getFile() }; stream.openedOk())
        written = juce::PNGImageFormat().writeImageToStream (picture, stream) && stream.getStatus().wasOk();

    if (! written || ! temporary.overwriteTargetFileWithTemporary())
    {
        std::cerr << "sorvane-artwork: cannot write " << file.getFullPathName() << "\n";
        return false;
    }

    return true;
}
}

int main (int argc, char* argv[])
{
    if (argc != 2 && argc != 3)
    {
        std::cerr << "usage: sorvane-artwork RESOURCES-FOLDER [MANUAL-IMAGES-FOLDER]\n";
        return 2;
    }

    const auto here = juce::File::getCurrentWorkingDirectory();
    const auto resources = here.getChildFile (argv[1]);

    auto written = writePng (drawBackdrop (1520, 1301), resources.getChildFile ("background.png"))
                   && writePng (drawEmblem (417), resources.getChildFile ("emblem.png"))
                   && writePng (drawWordmark (1920, 389), resources.getChildFile ("wordmark.png"));

    // Drawn at its own size rather than scaled down, so its lines stay crisp.
    if (written && argc == 3)
        written = writePng (drawEmblem (96), here.getChildFile (argv[2]).getChildFile ("emblem.png"));

    return written ? 0 : 1;
}
