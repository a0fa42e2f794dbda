/*
 * Draws antialiased dots and other layers straight into a software image and shows only what
 * changed. The Sprites constructor renders one coverage sprite per eighth-pixel position. add
 * picks the sprite for a dot's position, blends the colour through it four pixels at a time, and
 * records the touched columns per 8-row band. begin erases the last frame's bands back to nothing
 * or to the floor, and merges them into erasedBands so takeChangedArea can report everything a
 * repaint must cover. Calls run begin, then add or other drawing through row and markDirty, then
 * end, or close followed by showAlongRows or showOpaque.
 */
#include "DotCanvas.h"

#include "OpaqueImage.h"
#include "PixelOver.h"

#include <cmath>
#include <cstring>

// A diameter of 3.5 gives size 5 and quads 2, so each of the 64 sprites holds 5 rows of 8 pixels,
// with 16 lanes per row.
DotCanvas::Sprites::Sprites (float dotDiameter)
    : radius (dotDiameter / 2)
    , size ((int) std::ceil (dotDiameter) + 1)
    , quads ((size + 3) / 4)
{
    // A dot whose box starts at a fraction f of a pixel covers the pixels
    // from 0 to f + diameter, so one extra column and row hold every phase.
    factors.resize ((size_t) (phases * phases * size * quads * lanesPerQuad));

    for (int py = 0; py < phases; ++py)
        for (int px = 0; px < phases; ++px)
        {
            // Each phase is drawn by the framework itself, offset by px/8 and py/8 of a pixel, so
            // a dot matches the framework's antialiased ellipse.
            juce::Image sprite (juce::Image::SingleChannel, size, size, true, juce::SoftwareImageType());
            {
                juce::Graphics g (sprite);
                g.setColour (juce::Colours::white);
                g.fillEllipse ((float) px / phases, (float) py / phases, dotDiameter, dotDiameter);
            }

            const juce::Image::BitmapData data (sprite, juce::Image::BitmapData::readOnly);
            auto* out = factors.data() + (size_t) ((py * phases + px) * size * quads * lanesPerQuad);
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < quads * 4; ++x, out += 2)
                    out[0] = out[1] = (juce::uint16) (x < size ? *data.getPixelPointer (x, y) + 1 : 0);
        }
}

DotCanvas::DotCanvas (float dotDiameter)
    : sprites (dotDiameter)
{
}

void DotCanvas::begin (int width, int height)
{
    // A zero or negative size still gets a 1 x 1 image.
    width = juce::jmax (width, 1);
    height = juce::jmax (height, 1);

    if (image.getWidth() != width || image.getHeight() != height)
    {
        // The write access to the old image is released before the image it refers to is replaced.
        pixels.reset();
        image = juce::Image (juce::Image::ARGB, width, height, true, juce::SoftwareImageType());
        imageAsRgb = OpaqueImage::seenAsRgb (image);
        // There is one span per 8-row band, rounded up: height 20 gives 3 bands.
        dirtyBands.assign ((size_t) ((height + bandHeight - 1) / bandHeight), {});
        wholeImageStale = true;
    }

    pixels.emplace (image, juce::Image::BitmapData::readWrite);
    // Counts pixels, not bytes, from one row to the next, as row() and the drawing code step
    // through PixelARGB pointers.
    rowPixels = pixels->lineStride / pixels->pixelStride;

    // A floor of another size is ignored, and the frame is erased to transparent.
    const auto hasFloor = floor.getBounds() == image.getBounds();
    std::optional<juce::Image::BitmapData> floorPixels;
    if (hasFloor)
        floorPixels.emplace (floor, juce::Image::BitmapData::readOnly);

    const auto erase = [&] (int y, int left, int right)
    {
        auto* row = reinterpret_cast<juce::PixelARGB*> (pixels->getPixelPointer (left, y));
        if (hasFloor)
            std::memcpy (static_cast<void*> (row), floorPixels->getPixelPointer (left, y), (size_t) (right - left) * sizeof (juce::PixelARGB));
        else
            std::fill_n (row, right - left, juce::PixelARGB());
    };

    // What frames drew since the changed area was last taken: the window
    // may show any of them.
    if (changedAreaTaken || erasedBands.size() != dirtyBands.size())
    {
        // After a take or a change in band count, the record restarts from the last frame's bands.
        // Otherwise each band below widens to cover both.
        erasedBands = dirtyBands;
        erasedWhole = wholeImageStale;
    }
    else
    {
        for (size_t band = 0; band < dirtyBands.size(); ++band)
            erasedBands[band] = { juce::jmin (erasedBands[band].left, dirtyBands[band].left), juce::jmax (erasedBands[band].right, dirtyBands[band].right) };
        erasedWhole = erasedWhole || wholeImageStale;
    }
    changedAreaTaken = false;
    for (size_t band = 0; band < dirtyBands.size(); ++band)
    {
        auto& span = dirtyBands[band];
        const auto top = (int) band * bandHeight;
        const auto bottom = juce::jmin (top + bandHeight, height);
        // A new size or floor erases every band across its full width.
        if (wholeImageStale)
            span = { 0, width };
        if (! span.isEmpty())
            for (auto y = top; y < bottom; ++y)
                erase (y, span.left, span.right);

        // Emptied so this frame's add and markDirty calls start each band afresh.
        span = {};
    }
    wholeImageStale = false;
}

void DotCanvas::setFloor (const juce::Image& opaquePicture)
{
    floor = opaquePicture;
    // The next begin erases the whole image, copying the new floor in when its size matches.
    wholeImageStale = true;
}

void DotCanvas::showOpaque (juce::Graphics& g) const
{
    const auto area = g.getClipBounds().getIntersection (image.getBounds());
    if (area.isEmpty())
        return;

    // In strips a few rows high: the framework cuts an image to a clip of
    // many rectangles by taking each gap out of the whole image's area,
    // which across a tall one costs more than the pixels.
    juce::Graphics::ScopedSaveState saved (g);
    g.setOpacity (1.0f);
    constexpr auto stripHeight = bandHeight;
    for (auto top = area.getY(); top < area.getBottom(); top += stripHeight)
    {
        const auto strip = area.withTop (top).withHeight (juce::jmin (stripHeight, area.getBottom() - top));
        if (g.clipRegionIntersects (strip))
            g.drawImage (imageAsRgb, strip.getX(), strip.getY(), strip.getWidth(), strip.getHeight(), strip.getX(), strip.getY(), strip.getWidth(), strip.getHeight());
    }
}

void DotCanvas::add (float x, float y, juce::PixelARGB colour, const Sprites& dot)
{
    constexpr auto phases = Sprites::phases;
    const auto spriteSize = dot.size;
    const auto width = pixels->width, height = pixels->height;

    // Position in eighths of a pixel. Dots wholly outside go first, which
    // also keeps what is left small enough to round by truncating a
    // positive number: to the nearest eighth, halves up.
    const auto left = (x - dot.radius) * phases;
    const auto top = (y - dot.radius) * phases;
    constexpr auto margin = 64.0f;
    // Written so that a NaN coordinate fails every comparison and is rejected too.
    if (! (left > -margin && top > -margin && left < (float) (width * phases) && top < (float) (height * phases)))
        return;

    // x 10.3 and radius 1.5 give left 70.4, rounded to 70. That is pixel 8 (70 >> 3) with phase 6
    // (70 & 7): a sprite drawn 0.75 of a pixel in, close to the wanted 0.8.
    const auto qx = (int) (left + 0.5f + margin) - (int) margin;
    const auto qy = (int) (top + 0.5f + margin) - (int) margin;
    const auto originX = qx >> 3;
    const auto originY = qy >> 3;

    const auto x0 = juce::jmax (originX, 0);
    const auto y0 = juce::jmax (originY, 0);
    // Clipped to the image, so a dot whose box lies wholly outside is dropped here.
    const auto x1 = juce::jmin (originX + spriteSize, width);
    const auto y1 = juce::jmin (originY + spriteSize, height);
    if (x0 >= x1 || y0 >= y1)
        return;

    // Four pixels at a time, as the sprite's rows are laid out.
    const auto ink = FourPixels::all (colour);
    const auto quads = dot.quads;
    // Selects the sprite for this dot's phase pair: row (qy & 7), column (qx & 7).
    const auto* factors = dot.factors.data() + (size_t) ((((qy & 7) * phases) + (qx & 7)) * spriteSize * quads * Sprites::lanesPerQuad);
    const auto inkOf = [&ink] (const juce::uint16* quadFactors)
    {
        FourPixels::Lanes lanes;
        std::memcpy (&lanes, quadFactors, sizeof (lanes));
        return FourPixels::scaled (ink, lanes);
    };
    const auto layQuad = [&inkOf] (juce::PixelARGB* four, const juce::uint16* quadFactors)
    { FourPixels::store (four, FourPixels::layOver (FourPixels::load (four), inkOf (quadFactors))); };

    // Only a one-quad sprite whose rows all fall inside the image, with all four quad columns
    // inside too, takes this path. The quad's padding columns are still written, with factor 0.
    if (quads == 1 && x0 == originX && y0 == originY && originX + 4 <= width && y1 == originY + spriteSize)
    {
        // The common case: a small dot wholly inside.
        const auto stride = (size_t) pixelsPerRow();
        auto* line = row (originY) + originX;
        for (auto r = 0; r < spriteSize; ++r, line += stride, factors += Sprites::lanesPerQuad)
            layQuad (line, factors);
    }
    else
    {
        for (auto pixelRow = y0; pixelRow < y1; ++pixelRow)
        {
            auto* line = row (pixelRow);
            const auto* rowFactors = factors + (size_t) ((pixelRow - originY) * quads * Sprites::lanesPerQuad);
            for (auto quad = 0; quad < quads; ++quad)
            {
                const auto* quadFactors = rowFactors + quad * Sprites::lanesPerQuad;
                const auto quadLeft = originX + 4 * quad;
                // A quad cut by the image's left or right edge blends only its inside pixels,
                // starting at their offset within the quad.
                const auto from = juce::jmax (quadLeft, 0), to = juce::jmin (quadLeft + 4, width);
                if (to - from == 4)
                    layQuad (line + quadLeft, quadFactors);
                else if (from < to)
                    FourPixels::layOverPart (line + from, to - from, from - quadLeft, inkOf (quadFactors));
            }
        }
    }

    // Only the clipped area is recorded.
    markDirty (x0, y0, x1 - x0, y1 - y0);
}

void DotCanvas::markDirty (int x, int y, int width, int height)
{
    // Each band the rectangle crosses widens to include x..x+width: y 5 and height 6 touch bands 0
    // and 1.
    for (auto band = y / bandHeight; band <= (y + height - 1) / bandHeight; ++band)
    {
        auto& span = dirtyBands[(size_t) band];
        span.left = juce::jmin (span.left, x);
        span.right = juce::jmax (span.right, x + width);
    }
}

void DotCanvas::end (juce::Graphics& g)
{
    // Write access to the image ends before it is drawn.
    close();
    show (g);
}

void DotCanvas::close()
{
    pixels.reset();
}

juce::Rectangle<int> DotCanvas::getDrawnArea() const
{
    juce::Rectangle<int> drawn;
    for (size_t band = 0; band < dirtyBands.size(); ++band)
        if (const auto& span = dirtyBands[band]; ! span.isEmpty())
            drawn = drawn.getUnion ({ span.left, (int) band * bandHeight, span.right - span.left, bandHeight });
    // The last band can reach past the image's bottom, hence the intersection.
    return drawn.getIntersection (image.getBounds());
}

juce::RectangleList<int> DotCanvas::takeChangedArea()
{
    // Marks the take, so the next begin restarts the erased record from that frame's bands.
    changedAreaTaken = true;
    if (erasedWhole)
        return image.getBounds();

    // Bands of the same span join into one rectangle.
    juce::RectangleList<int> changed;
    juce::Rectangle<int> pending;
    for (size_t band = 0; band < dirtyBands.size(); ++band)
    {
        const auto& drawn = dirtyBands[band];
        const auto& erased = erasedBands[band];
        // Each band covers both what this frame drew and what earlier frames drew or erased there.
        const auto left = juce::jmin (drawn.left, erased.left), right = juce::jmax (drawn.right, erased.right);
        const auto area = right > left ? juce::Rectangle<int> { left, (int) band * bandHeight, right - left, bandHeight } : juce::Rectangle<int>();

        // Consecutive bands with equal left and right edges extend one rectangle downwards.
        if (! pending.isEmpty() && ! area.isEmpty() && area.getX() == pending.getX() && area.getRight() == pending.getRight())
            pending.setBottom (area.getBottom());
        else
        {
            changed.addWithoutMerging (pending.getIntersection (image.getBounds()));
            pending = area;
        }
    }
    changed.addWithoutMerging (pending.getIntersection (image.getBounds()));
    return changed;
}

void DotCanvas::showAlongRows (juce::Graphics& g) const
{
    juce::Graphics::ScopedSaveState saved (g);
    g.setOpacity (1.0f);

    const auto draw = [&] (juce::Rectangle<int> area)
    {
        area = area.getIntersection (image.getBounds());
        if (! area.isEmpty() && g.clipRegionIntersects (area))
            g.drawImage (image, area.getX(), area.getY(), area.getWidth(), area.getHeight(), area.getX(), area.getY(), area.getWidth(), area.getHeight());
    };

    // Neighbouring bands join while their joint rectangle wastes little.
    juce::Rectangle<int> pending;
    auto pendingInk = 0;
    for (size_t band = 0; band < dirtyBands.size(); ++band)
    {
        const auto& span = dirtyBands[band];
        if (span.isEmpty())
            continue;

        const juce::Rectangle<int> area { span.left, (int) band * bandHeight, span.right - span.left, bandHeight };
        const auto joined = pending.getUnion (area);
        const auto ink = pendingInk + area.getWidth() * area.getHeight();
        // Bands join while the joined area is at most 1.2 times the drawn area. Bands 100 wide at
        // x 0 and 80 wide at x 10 give 1600 against 1440, and 8000 <= 8640, so they join.
        if (! pending.isEmpty() && pending.getBottom() == area.getY() && 5 * joined.getWidth() * joined.getHeight() <= 6 * ink)
        {
            pending = joined;
            pendingInk = ink;
        }
        else
        {
            // Drawing an empty pending rectangle does nothing, as draw checks for emptiness.
            draw (pending);
            pending = area;
            pendingInk = area.getWidth() * area.getHeight();
        }
    }
    draw (pending);
}

void DotCanvas::show (juce::Graphics& g) const
{
    const auto drawn = getDrawnArea();
    if (drawn.isEmpty())
        return;

    // One rectangle around everything drawn: the framework composites it
    // faster than a clip of many bands. Images take the opacity of the
    // context's colour: the dots carry their own alpha, whatever was drawn
    // before them.
    juce::Graphics::ScopedSaveState saved (g);
    g.setOpacity (1.0f);
    g.drawImage (image, drawn.getX(), drawn.getY(), drawn.getWidth(), drawn.getHeight(), drawn.getX(), drawn.getY(), drawn.getWidth(), drawn.getHeight());
}
