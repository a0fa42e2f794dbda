#include "Backdrop.h"

#include "Loudspeaker.h"
#include "Palette.h"

namespace
{
void fillGlow (juce::Graphics& g, juce::Point<float> centre, float radius, juce::Colour colour)
{
    g.setGradientFill ({ colour, centre, colour.withAlpha (0.0f), centre.translated (radius, 0.0f), true });
    g.fillAll();
}
}

juce::Image drawBackdrop (int width, int height)
{
    juce::Image picture { juce::Image::RGB, width, height, true };
    juce::Graphics g { picture };
    const auto w = (float) width, h = (float) height;
    const juce::Point<float> middle { w * 0.5f, h * 0.42f };

    g.setGradientFill ({ juce::Colour { 0xFF0D0422 }, 0.0f, 0.0f, Palette::nearBlack, 0.0f, h, false });
    g.fillAll();
    fillGlow (g, middle, w * 0.6f, Palette::violet.withAlpha (0.32f));
    fillGlow (g, middle.translated (0.0f, h * 0.3f), w * 0.35f, Palette::magenta.withAlpha (0.07f));

    // The speakers stand at the sides, clear of the middle where the window
    // draws its views at every size; the meters stand in front of them.
    const auto speakerWidth = w * 0.16f;
    const juce::Rectangle<float> leftFront { w * 0.028f, h * 0.27f, speakerWidth, speakerWidth * 3.0f };
    const auto rightFront = leftFront.withX (w - leftFront.getRight());

    // A glossy floor: the speakers' reflections fade into it.
    const auto floorY = leftFront.getBottom();
    g.setGradientFill ({ Palette::violet.withAlpha (0.10f), 0.0f, floorY, Palette::violet.withAlpha (0.0f), 0.0f, h, false });
    g.fillRect (0.0f, floorY, w, h - floorY);

    Loudspeaker { leftFront, speakerWidth * 0.12f, true, Palette::violet.brighter (0.9f) }.draw (g);
    Loudspeaker { rightFront, speakerWidth * 0.12f, false, Palette::magenta }.draw (g);

    // Vignette: the corners fall away to black.
    g.setGradientFill ({ juce::Colours::transparentBlack, middle, juce::Colours::black.withAlpha (0.65f), { 0.0f, 0.0f }, true });
    g.fillAll();
    return picture;
}
