#include <juce_graphics/juce_graphics.h>

#include <iostream>

// sorvane-icon-sizes SOURCE.png THEMEFOLDER SIZE...
//   writes THEMEFOLDER/<SIZE>x<SIZE>/apps/sorvane.png for each SIZE, scaled
//   down from SOURCE, for the desktop's icon theme folders.
namespace
{
/** Halves while the picture is more than twice the target, then scales the
    rest of the way: one big step would skip most source pixels and alias. */
juce::Image scaledTo (juce::Image image, int size)
{
    while (image.getWidth() > 2 * size && image.getHeight() > 2 * size)
        image = image.rescaled (image.getWidth() / 2, image.getHeight() / 2, juce::Graphics::highResamplingQuality);

    return image.rescaled (size, size, juce::Graphics::highResamplingQuality);
}

bool writePng (const juce::Image& image, const juce::File& file)
{
    if (! file.getParentDirectory().createDirectory())
        return false;

    file.deleteFile();
    juce::FileOutputStream stream (file);
    juce::PNGImageFormat png;
    return stream.openedOk() && png.writeImageToStream (image, stream);
}
} // namespace

int main (int argc, char* argv[])
{
    if (argc < 4)
    {
        std::cerr << "usage: sorvane-icon-sizes SOURCE.png THEMEFOLDER SIZE...\n";
        return 2;
    }

    const auto source = juce::ImageFileFormat::loadFrom (juce::File (argv[1]));

    if (! source.isValid() || source.getWidth() != source.getHeight())
    {
        std::cerr << "sorvane-icon-sizes: " << argv[1] << " is not a square picture\n";
        return 1;
    }

    const juce::File themeFolder (argv[2]);

    for (int i = 3; i < argc; ++i)
    {
        const auto size = juce::String (argv[i]).getIntValue();
        const auto folder = juce::String (size) + "x" + juce::String (size);

        if (size < 1 || size > source.getWidth()
            || ! writePng (scaledTo (source.convertedToFormat (juce::Image::ARGB), size), themeFolder.getChildFile (folder + "/apps/sorvane.png")))
        {
            std::cerr << "sorvane-icon-sizes: cannot write the " << folder << " icon\n";
            return 1;
        }
    }

    return 0;
}
