#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The application's flat drawing style: pill-shaped buttons, selectors,
    labels and text editors, black popup menus, white tick boxes, thin linear
    sliders with a pentagon pointer and rotary knobs with a value arc.
    Everything not overridden here is the framework's V4 style.
*/
class ZovOdeLookAndFeel : public juce::LookAndFeel_V4
{
public:
    ZovOdeLookAndFeel();
    ~ZovOdeLookAndFeel() override;

    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour, bool isHighlighted, bool isDown) override;
    juce::Font getTextButtonFont (juce::TextButton&, int buttonHeight) override;
    void drawToggleButton (juce::Graphics&, juce::ToggleButton&, bool isHighlighted, bool isDown) override;
    void drawTickBox (juce::Graphics&, juce::Component&, float x, float y, float w, float h, bool ticked, bool isEnabled, bool isHighlighted, bool isDown) override;
    void fillTextEditorBackground (juce::Graphics&, int width, int height, juce::TextEditor&) override;
    void drawTextEditorOutline (juce::Graphics&, int width, int height, juce::TextEditor&) override;
    void drawPopupMenuBackground (juce::Graphics&, int width, int height) override;
    void drawPopupMenuItem (juce::Graphics&, const juce::Rectangle<int>& area, bool isSeparator, bool isActive, bool isHighlighted, bool isTicked, bool hasSubMenu, const juce::String& text, const juce::String& shortcutKeyText, const juce::Drawable* icon, const juce::Colour* textColour) override;
    juce::Font getPopupMenuFont() override;
    juce::Component* getParentComponentForMenuOptions (const juce::PopupMenu::Options&) override;
    void drawComboBox (juce::Graphics&, int width, int height, bool isButtonDown, int buttonX, int buttonY, int buttonW, int buttonH, juce::ComboBox&) override;
    void positionComboBoxText (juce::ComboBox&, juce::Label&) override;
    juce::PopupMenu::Options getOptionsForComboBoxPopupMenu (juce::ComboBox&, juce::Label&) override;
    void drawLabel (juce::Graphics&, juce::Label&) override;
    void drawLinearSlider (juce::Graphics&, int x, int y, int width, int height, float position, float minPosition, float maxPosition, juce::Slider::SliderStyle, juce::Slider&) override;
    void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height, float proportion, float startAngle, float endAngle, juce::Slider&) override;

    // The editor resizes these with the window.
    juce::Font textButtonFont { 14.0f };
    juce::Font secondaryFont { 14.0f };
    juce::Font readoutFont { 14.0f };
    juce::Font scaleFont { 14.0f };

private:
    static juce::Path makeHorizontalPointer();
    static juce::Path makeVerticalPointer();

    // The slider pointers only move, so their outlines are built once.
    const juce::Path horizontalPointer;
    const juce::Path verticalPointer;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZovOdeLookAndFeel)
};
