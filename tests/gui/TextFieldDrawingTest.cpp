/*
 * Checks how ZovOdeLookAndFeel draws text editors, combo boxes and labels by painting them into
 * small images through ImageProbe::draw. Text fields and combo boxes become pills filled with
 * their background colour, with a grey outline that the text editor draws only while enabled and
 * no combo arrow. Labels are drawn as pills in their own colours with no border inset; when
 * disabled their text keeps its colour at half alpha, and nothing is drawn while they are being
 * edited. expectPillFill holds the shared geometry of a 100 x 30 pill.
 */
#include "ImageProbe.h"
#include "lookandfeel/ZovOdeLookAndFeel.h"

#include <gtest/gtest.h>

namespace
{
// The strong blue fill cannot be mistaken for the outline grey or for transparent corners.
const juce::Colour fill { 0xFF2040C0 };
const juce::Colour outlineGrey { 0xFF999999 };

bool isGreyOutline (juce::Colour c)
{
    // The colour is compared at full alpha within a tolerance of 30, so antialiased stroke pixels
    // still count as grey.
    return c.getAlpha() > 0x60 && ImageProbe::sameColour (c.withAlpha ((juce::uint8) 0xFF), outlineGrey, 30);
}

// The pill of a 100 x 30 field: (0.5, 0.5, 99, 29), corner 15.
void expectPillFill (const juce::Image& image)
{
    // (50, 15) and (4, 15) lie inside the pill. (2, 2) is about 18 px from the left end's arc
    // centre near (15, 15), beyond its radius, so it stays transparent, as does (97, 27) at the
    // other end.
    EXPECT_TRUE (ImageProbe::sameColour (image.getPixelAt (50, 15), fill));
    EXPECT_TRUE (ImageProbe::sameColour (image.getPixelAt (4, 15), fill));
    EXPECT_EQ (image.getPixelAt (2, 2).getAlpha(), 0);
    EXPECT_EQ (image.getPixelAt (97, 27).getAlpha(), 0);
}
}

TEST (TextEditorDrawing, PillWithAGreyOutlineOnlyWhileEnabled)
{
    ZovOdeLookAndFeel lookAndFeel;
    juce::TextEditor editor;
    editor.setColour (juce::TextEditor::backgroundColourId, fill);

    const auto background = ImageProbe::draw (100, 30, [&] (juce::Graphics& g)
                                              { lookAndFeel.fillTextEditorBackground (g, 100, 30, editor); });
    expectPillFill (background);

    const auto enabledOutline = ImageProbe::draw (100, 30, [&] (juce::Graphics& g)
                                                  { lookAndFeel.drawTextEditorOutline (g, 100, 30, editor); });
    // Rows 0 and 29 carry the stroke, and the centre stays transparent because the outline is only
    // stroked.
    EXPECT_TRUE (isGreyOutline (enabledOutline.getPixelAt (50, 0)));
    EXPECT_TRUE (isGreyOutline (enabledOutline.getPixelAt (50, 29)));
    EXPECT_EQ (enabledOutline.getPixelAt (50, 15).getAlpha(), 0);

    editor.setEnabled (false);
    const auto disabledOutline = ImageProbe::draw (100, 30, [&] (juce::Graphics& g)
                                                   { lookAndFeel.drawTextEditorOutline (g, 100, 30, editor); });
    // With the editor disabled, no pixel anywhere in the image may have ink.
    EXPECT_FALSE (ImageProbe::inkBounds (disabledOutline, disabledOutline.getBounds()).has_value());
}

TEST (ComboBoxDrawing, PillWithAGreyOutlineAndNoArrow)
{
    ZovOdeLookAndFeel lookAndFeel;
    juce::ComboBox box;
    box.setColour (juce::ComboBox::backgroundColourId, fill);

    // The arguments are width, height, button not pressed, and a 30 x 30 button area at x = 70,
    // where the framework would put its arrow.
    const auto image = ImageProbe::draw (100, 30, [&] (juce::Graphics& g)
                                         { lookAndFeel.drawComboBox (g, 100, 30, false, 70, 0, 30, 30, box); });

    expectPillFill (image);
    EXPECT_TRUE (isGreyOutline (image.getPixelAt (50, 0)));

    // Where the framework would draw its arrow there is only the fill.
    for (auto x = 70; x < 90; ++x)
        for (auto y = 5; y < 25; ++y)
            ASSERT_TRUE (ImageProbe::sameColour (image.getPixelAt (x, y), fill)) << x << ", " << y;
}

namespace
{
juce::Image drawLabel (ZovOdeLookAndFeel& lookAndFeel, juce::Label& label)
{
    // The image is sized to the label, so its pixels line up with the label's own coordinates.
    return ImageProbe::draw (label.getWidth(), label.getHeight(), [&] (juce::Graphics& g)
                             { lookAndFeel.drawLabel (g, label); });
}
}

TEST (LabelDrawing, PillInItsOwnColoursWithTheText)
{
    ZovOdeLookAndFeel lookAndFeel;
    juce::Label label ({}, "WWWW");
    label.setSize (100, 30);
    label.setColour (juce::Label::backgroundColourId, fill);
    label.setColour (juce::Label::outlineColourId, juce::Colours::red);
    label.setColour (juce::Label::textColourId, juce::Colours::white);
    label.setJustificationType (juce::Justification::centredLeft);

    const auto image = drawLabel (lookAndFeel, label);

    // (97, 15) lies just inside the right end, in the fill, while (2, 2) lies outside the corner
    // arc.
    EXPECT_TRUE (ImageProbe::sameColour (image.getPixelAt (97, 15), fill));
    EXPECT_EQ (image.getPixelAt (2, 2).getAlpha(), 0);
    // The top edge at (50, 0) must show the red outline colour, not the grey used for text fields.
    EXPECT_GT (image.getPixelAt (50, 0).getRed(), 0xC0);
    EXPECT_LT (image.getPixelAt (50, 0).getBlue(), 0x60);

    // The label's border is not applied: the text starts at the left edge.
    const auto text = ImageProbe::inkBounds (image, { 0, 5, 100, 20 }, [] (juce::Colour c)
                                             { return c.getBrightness() > 0.9f; });
    ASSERT_TRUE (text.has_value());
    EXPECT_LE (text->getX(), 3);
}

TEST (LabelDrawing, DisabledHalvesTheTextAlphaOnly)
{
    ZovOdeLookAndFeel lookAndFeel;
    juce::Label label ({}, "WWWW");
    label.setSize (100, 30);
    label.setColour (juce::Label::textColourId, juce::Colours::white);

    const auto enabled = drawLabel (lookAndFeel, label);
    label.setEnabled (false);
    const auto disabled = drawLabel (lookAndFeel, label);

    // Enabled text has to reach above 0xC0 alpha so that half of it is measurable; disabled text
    // must reach about half that, within 3.
    const auto enabledAlpha = ImageProbe::maxAlpha (enabled, enabled.getBounds());
    EXPECT_GT (enabledAlpha, 0xC0);
    EXPECT_NEAR (ImageProbe::maxAlpha (disabled, disabled.getBounds()), enabledAlpha / 2, 3);
}

TEST (LabelDrawing, ShowsNoTextWhileBeingEdited)
{
    ZovOdeLookAndFeel lookAndFeel;
    // The label is given a visible parent, so that showEditor can put its text editor inside it.
    juce::Component parent;
    juce::Label label ({}, "WWWW");
    parent.setSize (100, 30);
    parent.addAndMakeVisible (label);
    label.setBounds (0, 0, 100, 30);
    label.setColour (juce::Label::textColourId, juce::Colours::white);
    label.setEditable (true);

    label.showEditor();
    // This stops the test if editing did not start, since the empty image would prove nothing
    // then.
    ASSERT_TRUE (label.isBeingEdited());
    const auto image = drawLabel (lookAndFeel, label);
    EXPECT_FALSE (ImageProbe::inkBounds (image, image.getBounds()).has_value());
}
