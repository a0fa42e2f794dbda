/*
 * Paints text editors, combo boxes and labels as pill-shaped fields, each sized by Pill::forSize
 * from the component's width and height. Editors and combo boxes take their own background colour
 * with a 2-pixel grey outline. Labels use their own background and outline colours with a 1-pixel
 * edge, and draw their text only while not being edited.
 */
#include "Palette.h"
#include "Pill.h"
#include "ZovOdeLookAndFeel.h"

void ZovOdeLookAndFeel::fillTextEditorBackground (juce::Graphics& g, int width, int height, juce::TextEditor& editor)
{
    const auto pill = Pill::forSize (width, height);
    g.setColour (editor.findColour (juce::TextEditor::backgroundColourId));
    g.fillRoundedRectangle (pill.bounds, pill.cornerSize);
}

void ZovOdeLookAndFeel::drawTextEditorOutline (juce::Graphics& g, int width, int height, juce::TextEditor& editor)
{
    // A disabled editor keeps its fill but loses its outline.
    if (! editor.isEnabled())
        return;

    const auto pill = Pill::forSize (width, height);
    g.setColour (Palette::outlineGrey);
    g.drawRoundedRectangle (pill.bounds, pill.cornerSize, 2.0f);
}

void ZovOdeLookAndFeel::drawComboBox (juce::Graphics& g, int width, int height, bool, int, int, int, int, juce::ComboBox& box)
{
    const auto pill = Pill::forSize (width, height);
    g.setColour (box.findColour (juce::ComboBox::backgroundColourId));
    g.fillRoundedRectangle (pill.bounds, pill.cornerSize);
    g.setColour (Palette::outlineGrey);
    g.drawRoundedRectangle (pill.bounds, pill.cornerSize, 2.0f);
}

void ZovOdeLookAndFeel::drawLabel (juce::Graphics& g, juce::Label& label)
{
    const auto pill = Pill::forSize (label.getWidth(), label.getHeight());

    g.setColour (label.findColour (juce::Label::backgroundColourId));
    g.fillRoundedRectangle (pill.bounds, pill.cornerSize);
    g.setColour (label.findColour (juce::Label::outlineColourId));
    g.drawRoundedRectangle (pill.bounds, pill.cornerSize, 1.0f);

    // While the label is being edited, its text is not drawn here, so only the fill and outline
    // show.
    if (label.isBeingEdited())
        return;

    const auto font = label.getFont();
    const auto alpha = label.isEnabled() ? 1.0f : 0.5f;
    g.setColour (label.findColour (juce::Label::textColourId).withMultipliedAlpha (alpha));
    g.setFont (font);

    // The line count is how many font heights fit in the pill, at least one. For example, a
    // 40-pixel pill with a 14-pixel font allows 2 lines.
    const auto lines = juce::jmax (1, (int) (pill.bounds.getHeight() / font.getHeight()));
    g.drawFittedText (label.getText(),
                      pill.bounds.withZeroOrigin().toNearestInt(),
                      label.getJustificationType(),
                      lines,
                      label.getMinimumHorizontalScale());
}
