/*
 * Keeps the picture behind a polar view and sets the view opaque only when the picture matches its
 * bounds. lay() runs as each frame is drawn and rebuilds the canvas floor (picture plus grid) only
 * when the frame's centre or radius differs from the one last laid.
 */
#include "PolarBackdrop.h"

void PolarBackdrop::set (juce::Component& view, const juce::Image& behind)
{
    picture = behind;
    floorFor = { {}, -1.0f };
    fit (view);
    view.repaint();
}

void PolarBackdrop::fit (juce::Component& view) const
{
    view.setOpaque (picture.isValid() && picture.getBounds() == view.getLocalBounds());
}

void PolarBackdrop::lay (DotCanvas& canvas, const juce::Component& view, HalfCircleGrid& grid, PolarGeometry::Frame frame)
{
    if (! view.isOpaque())
    {
        // The floor is removed only if one was laid, so a transparent view costs the canvas
        // nothing on later frames.
        if (floorFor.radius >= 0.0f)
            canvas.setFloor ({});
        floorFor = { {}, -1.0f };
        return;
    }

    if (frame.centre == floorFor.centre && frame.radius == floorFor.radius)
        return;

    // Drawn as RGB, a picture with any transparency still gives an opaque
    // floor.
    juce::Image floor (juce::Image::ARGB, view.getWidth(), view.getHeight(), false, juce::SoftwareImageType());
    {
        juce::Graphics g (floor);
        g.drawImageAt (picture.convertedToFormat (juce::Image::RGB), 0, 0);
        grid.paint (g, frame);
    }
    canvas.setFloor (floor);
    floorFor = frame;
}
