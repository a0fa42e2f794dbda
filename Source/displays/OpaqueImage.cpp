#include "OpaqueImage.h"

namespace
{
/** An ARGB image's memory read as RGB pixels four bytes apart, as the
    framework's own 32-bit window images are: each pixel's blue, green and
    red lie where an RGB pixel's do, and its alpha is the unused fourth
    byte. */
class RgbView : public juce::ImagePixelData
{
public:
    explicit RgbView (juce::Image argb)
        : ImagePixelData (juce::Image::RGB, argb.getWidth(), argb.getHeight())
        , source (std::move (argb))
    {
        jassert (source.getFormat() == juce::Image::ARGB);
    }

    std::unique_ptr<juce::LowLevelGraphicsContext> createLowLevelContext() override
    {
        sendDataChangeMessage();
        return std::make_unique<juce::LowLevelGraphicsSoftwareRenderer> (juce::Image (this));
    }

    void initialiseBitmapData (juce::Image::BitmapData& bitmap, int x, int y, juce::Image::BitmapData::ReadWriteMode mode) override
    {
        source.getPixelData()->initialiseBitmapData (bitmap, x, y, mode);
        bitmap.pixelFormat = juce::Image::RGB;
    }

    Ptr clone() override { return new RgbView (source.createCopy()); }

    std::unique_ptr<juce::ImageType> createType() const override { return std::make_unique<juce::SoftwareImageType>(); }

private:
    juce::Image source;
};
}

juce::Image OpaqueImage::seenAsRgb (const juce::Image& opaqueArgb)
{
    return juce::Image (new RgbView (opaqueArgb));
}
