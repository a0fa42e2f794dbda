/*
 * Sets the colours of menus and selectors, picks a typeface for the user's language, and opens
 * popup menus and combo box lists inside the window of the component they belong to. Combo box
 * text is centred at a fixed size.
 */
#include "ZovOdeLookAndFeel.h"

#include "PreferredLanguage.h"

ZovOdeLookAndFeel::ZovOdeLookAndFeel()
    : horizontalPointer (makeHorizontalPointer())
    , verticalPointer (makeVerticalPointer())
{
    // Alpha zero, so menu headers and the selector's button area draw nothing.
    const juce::Colour transparentMagenta { 0x00C315FF };

    setColour (juce::PopupMenu::backgroundColourId, juce::Colour { 0xFFF9F9F9 });
    setColour (juce::PopupMenu::textColourId, juce::Colours::white);
    setColour (juce::PopupMenu::highlightedBackgroundColourId, juce::Colour { 0xFFA6DBFF });
    setColour (juce::PopupMenu::highlightedTextColourId, juce::Colours::white);
    setColour (juce::PopupMenu::headerTextColourId, transparentMagenta);
    setColour (juce::ComboBox::backgroundColourId, juce::Colour { 0xFFF5F5F5 });
    setColour (juce::ComboBox::textColourId, juce::Colours::white);
    setColour (juce::ComboBox::outlineColourId, juce::Colour { 0xFF999999 });
    setColour (juce::ComboBox::buttonColourId, transparentMagenta);
    setColour (juce::ComboBox::arrowColourId, juce::Colours::white);
    setColour (juce::ComboBox::focusedOutlineColourId, juce::Colours::magenta);

    // Chinese and Japanese systems get a typeface that covers their script;
    // fonts resolve through the desktop's default look and feel.
    PreferredLanguage::applyTo (juce::Desktop::getInstance().getDefaultLookAndFeel(),
                                PreferredLanguage::first(),
                                [] (const juce::String& name)
                                { return juce::Font::findAllTypefaceNames().contains (name); });
}

ZovOdeLookAndFeel::~ZovOdeLookAndFeel() = default;

// Returns the font the editor last stored, whatever the button or height.
juce::Font ZovOdeLookAndFeel::getTextButtonFont (juce::TextButton&, int)
{
    return textButtonFont;
}

juce::Font ZovOdeLookAndFeel::getPopupMenuFont()
{
    return juce::Font (14.0f);
}

juce::Component* ZovOdeLookAndFeel::getParentComponentForMenuOptions (const juce::PopupMenu::Options& options)
{
    // Menus open as children of the application window rather than as
    // desktop windows of their own.
    if (auto* parent = options.getParentComponent())
        return parent;

    // Without an explicit parent, a menu opens in the target's top-level window; with neither, no
    // parent is given.
    if (auto* target = options.getTargetComponent())
        return target->getTopLevelComponent();

    return nullptr;
}

juce::PopupMenu::Options ZovOdeLookAndFeel::getOptionsForComboBoxPopupMenu (juce::ComboBox& box, juce::Label& label)
{
    // The default options, with the selector's top-level window as parent so its list also opens
    // inside that window.
    return LookAndFeel_V2::getOptionsForComboBoxPopupMenu (box, label)
        .withParentComponent (box.getTopLevelComponent());
}

void ZovOdeLookAndFeel::positionComboBoxText (juce::ComboBox& box, juce::Label& label)
{
    // The label spans the whole box inside a one-pixel border, keeping no room for an arrow.
    label.setBounds (1, 1, box.getWidth() - 2, box.getHeight() - 2);

    const juce::Font font (14.0f);

    if (label.getFont() != font)
        label.setFont (font);

    label.setJustificationType (juce::Justification::centred);
}
