#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <limits>
#include <optional>
#include <vector>

/** Thousands of small round dots per frame, cheaply: each dot is copied
    from a coverage sprite that the framework rendered at construction for
    its position within the pixel, straight into an image of the view's
    size, and the image is composited once per frame over only the rows the
    dots touched. The result matches the framework's own antialiased
    ellipses to within an eighth of a pixel in position.

    A frame is begin(), any number of add() calls, then end().
*/
class DotCanvas
{
public:
    /** The coverage of a dot of one diameter, rendered by the framework for
        each of its positions within the pixel, in eighths. */
    class Sprites
    {
    public:
        explicit Sprites (float dotDiameter);

    private:
        friend class DotCanvas;
        static constexpr int phases = 8;
        static constexpr int lanesPerQuad = 8;

        float radius;
        int size, quads; // size in pixels, columns of four pixels per row
        /** For phases x phases sprites, per row and column of four pixels:
            each pixel's coverage + 1 in both of its 16-bit lanes, and 0
            past the sprite's edge. */
        std::vector<juce::uint16> factors;
    };

    /** Diameter in pixels of the dots add() draws. */
    explicit DotCanvas (float dotDiameter);

    /** Sizes the image for the view and erases the previous frame, down
        to the floor if there is one. */
    void begin (int width, int height);

    /** An opaque picture of the view's size that each frame starts from
        instead of nothing, so that it can be shown with showOpaque(). A
        picture of another size, or none, goes back to nothing. */
    void setFloor (const juce::Image& opaquePicture);

    /** Draws the frame, floor and all, within the clip, copied rather than
        blended: for a frame begun on a floor. */
    void showOpaque (juce::Graphics&) const;

    /** A dot centred on (x, y) in a premultiplied colour. Dots that are
        not finite or lie outside are left out or cut at the edge. */
    void add (float x, float y, juce::PixelARGB colour) { add (x, y, colour, sprites); }

    /** The same for a dot of another diameter. */
    void add (float x, float y, juce::PixelARGB colour, const Sprites&);

    /** Draws this frame's dots at the view's origin. */
    void end (juce::Graphics&);

    /** For a frame drawn once and shown by any number of paints: close()
        ends the drawing, and showAlongRows() or showOpaque() draw it. */
    void close();

    /** Where this frame draws and where the frames before it drew since
        the area was last taken, in rectangles that follow the drawn rows:
        all a repaint must cover to show this frame over whatever of those
        the window shows. All of the image after a new size or floor. */
    juce::RectangleList<int> takeChangedArea();

    /** As show(), but in a few rectangles that follow the drawn rows,
        for ink that fills a wedge or a fan rather than its whole bounds. */
    void showAlongRows (juce::Graphics&) const;

    /** For other layers drawn straight into the image between begin() and
        end(): a row's pixels, and the area they changed. */
    juce::PixelARGB* row (int y) { return reinterpret_cast<juce::PixelARGB*> (pixels->getLinePointer (y)); }
    int pixelsPerRow() const { return rowPixels; }
    int getWidth() const { return image.getWidth(); }
    int getHeight() const { return image.getHeight(); }
    void markDirty (int x, int y, int width, int height);

private:
    static constexpr int bandHeight = 8;

    void show (juce::Graphics&) const;
    juce::Rectangle<int> getDrawnArea() const;

    Sprites sprites;

    juce::Image image, imageAsRgb;
    std::optional<juce::Image::BitmapData> pixels;
    int rowPixels = 0; // pixels from one row to the next, found once per frame rather than per dot
    juce::Image floor;
    bool wholeImageStale = true; // to erase whole, as the floor changed

    struct Span
    {
        int left = std::numeric_limits<int>::max();
        int right = std::numeric_limits<int>::min();
        bool isEmpty() const { return right < left; }
    };
    std::vector<Span> dirtyBands, erasedBands;
    bool erasedWhole = true, changedAreaTaken = true;
};
