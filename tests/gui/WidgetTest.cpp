/*
 * Tests SliderKnob and CheckBox as built from a TestProcessor's apvts inside a TestEditor, always
 * with the same label and control bounds. Each test makes fresh widgets through the fixture
 * helpers and checks what they show: parenting and bounds, keyword-to-style mappings, colours and
 * look-and-feel, accessible names, and two-way binding to the processor's parameters. Widgets are
 * test locals, so they are destroyed before the fixture's editor and processor.
 */
#include "TestProcessor.h"
#include "lookandfeel/CheckBox.h"
#include "lookandfeel/SliderKnob.h"
#include "lookandfeel/ZovOdeLookAndFeel.h"

#include <gtest/gtest.h>

namespace
{
// Every widget gets these two rectangles, so tests can compare bounds against them directly.
const juce::Rectangle<int> labelBounds { 10, 10, 110, 20 };
const juce::Rectangle<int> controlBounds { 10, 40, 300, 30 };

// The processor is declared before the editor, so it is constructed first and outlives the editor
// that is given it.
class Widgets : public ::testing::Test
{
protected:
    // The defaults give a rotary knob with its label above and an editable text box below, unless
    // a test overrides them.
    std::unique_ptr<SliderKnob> knob (const juce::String& id, const juce::String& labelPosition = "above", const juce::String& style = "rotaryknob", const juce::String& textBox = "editbelow")
    {
        return std::make_unique<SliderKnob> (editor, processor.apvts, id, labelPosition, style, textBox, labelBounds, controlBounds);
    }

    std::unique_ptr<CheckBox> checkBox (const juce::String& id, const juce::String& labelPosition = "right")
    {
        return std::make_unique<CheckBox> (editor, processor.apvts, id, labelPosition, labelBounds, controlBounds);
    }

    TestProcessor processor;
    TestEditor editor { processor };
};
}

TEST_F (Widgets, LabelAndControlAreSiblingsInTheEditor)
{
    const auto k = knob ("cutoff");
    const auto c = checkBox ("midButton");

    // The casts give the initializer list one element type; without them the four members'
    // different types could not be deduced together.
    for (juce::Component* child : { (juce::Component*) &k->label, (juce::Component*) &k->slider, (juce::Component*) &c->label, (juce::Component*) &c->button })
    {
        EXPECT_EQ (child->getParentComponent(), &editor);
        EXPECT_TRUE (child->isVisible());
    }

    EXPECT_EQ (k->label.getBounds(), labelBounds);
    EXPECT_EQ (k->slider.getBounds(), controlBounds);
    // The label shows the parameter's display name, not its ID "cutoff".
    EXPECT_EQ (k->label.getText(), "LowpassFc");
    EXPECT_EQ (k->label.findColour (juce::Label::textColourId), juce::Colours::white);
}

TEST_F (Widgets, LabelJustificationFollowsItsKeyword)
{
    // Unrecognised keywords leave a plain juce::Label's justification; the "Above" case shows the
    // keyword match is case-sensitive.
    const auto labelDefault = juce::Label().getJustificationType();
    const std::pair<juce::String, juce::Justification> cases[] {
        { "above", juce::Justification::centredTop },
        { "below", juce::Justification::centredBottom },
        { "left", juce::Justification::centredLeft },
        { "right", juce::Justification::centredRight },
        { "none", labelDefault },
        { "Above", labelDefault },
    };

    for (const auto& [keyword, justification] : cases)
        EXPECT_EQ (knob ("input", keyword)->label.getJustificationType(), justification) << keyword;
}

// Matching is case-sensitive, and unknown or empty keywords fall back to the rotary knob, whose
// sweep is 1.6π, from 1.2π to 2.8π, stopping at the ends.
TEST_F (Widgets, SliderStyleFollowsItsKeywordAndKnobsTurnFromOnePointTwoToTwoPointEightPi)
{
    const std::pair<juce::String, juce::Slider::SliderStyle> cases[] {
        { "hslider", juce::Slider::LinearHorizontal },
        { "vslider", juce::Slider::LinearVertical },
        { "rotaryknob", juce::Slider::RotaryHorizontalVerticalDrag },
        { "HSlider", juce::Slider::RotaryHorizontalVerticalDrag },
        { "", juce::Slider::RotaryHorizontalVerticalDrag },
    };

    for (const auto& [keyword, style] : cases)
    {
        SCOPED_TRACE (keyword);
        const auto k = knob ("input", "above", keyword);
        EXPECT_EQ (k->slider.getSliderStyle(), style);

        // Rotary parameters are checked only for rotary knobs, since linear sliders do not use
        // them.
        if (style == juce::Slider::RotaryHorizontalVerticalDrag)
        {
            const auto rotary = k->slider.getRotaryParameters();
            EXPECT_FLOAT_EQ (rotary.startAngleRadians, 1.2f * juce::MathConstants<float>::pi);
            EXPECT_FLOAT_EQ (rotary.endAngleRadians, 2.8f * juce::MathConstants<float>::pi);
            EXPECT_TRUE (rotary.stopAtEnd);
        }
    }
}

// Only the four "edit" keywords place a text box; a label keyword such as "below" gives none, yet
// the size and editability are still set.
TEST_F (Widgets, TextBoxFollowsItsKeywordAndIsAnEditable75By20Box)
{
    const std::pair<juce::String, juce::Slider::TextEntryBoxPosition> cases[] {
        { "editleft", juce::Slider::TextBoxLeft },
        { "editright", juce::Slider::TextBoxRight },
        { "editabove", juce::Slider::TextBoxAbove },
        { "editbelow", juce::Slider::TextBoxBelow },
        { "below", juce::Slider::NoTextBox },
        { "none", juce::Slider::NoTextBox },
    };

    for (const auto& [keyword, position] : cases)
    {
        SCOPED_TRACE (keyword);
        const auto k = knob ("input", "above", "rotaryknob", keyword);
        EXPECT_EQ (k->slider.getTextBoxPosition(), position);
        EXPECT_EQ (k->slider.getTextBoxWidth(), 75);
        EXPECT_EQ (k->slider.getTextBoxHeight(), 20);
        EXPECT_TRUE (k->slider.isTextBoxEditable());
    }
}

TEST_F (Widgets, KnobTextIsTheParameterTextASpaceAndTheUnit)
{
    // Values get two decimals, a space, then the unit; a parameter without a unit keeps the
    // trailing space, as "-3.50 " shows.
    EXPECT_EQ (knob ("cutoff")->slider.getTextFromValue (700.0), "700.00 Hz");
    EXPECT_EQ (knob ("input")->slider.getTextFromValue (-3.5), "-3.50 ");
}

TEST_F (Widgets, KnobColoursAndSharedLookAndFeel)
{
    const auto first = knob ("cutoff");
    const auto second = knob ("input", "above", "hslider");
    const auto& slider = first->slider;

    EXPECT_EQ (slider.findColour (juce::Slider::textBoxTextColourId), juce::Colours::white);
    EXPECT_EQ (slider.findColour (juce::Slider::rotarySliderFillColourId), juce::Colour (0xFFC315FF));
    EXPECT_EQ (slider.findColour (juce::Slider::thumbColourId), juce::Colour (0xFF5B15B6));

    // The value box the framework builds is what shows the grey pill.
    const juce::Label* valueBox = nullptr;
    // The last Label child found is kept as the slider's value box.
    for (auto* child : slider.getChildren())
        if (auto* label = dynamic_cast<const juce::Label*> (child))
            valueBox = label;

    ASSERT_NE (valueBox, nullptr);
    EXPECT_EQ (valueBox->findColour (juce::Label::backgroundColourId), juce::Colour (0xFF333333));
    EXPECT_EQ (valueBox->findColour (juce::Label::outlineColourId), juce::Colour (0xFF666666));
    EXPECT_EQ (valueBox->findColour (juce::Label::textColourId), juce::Colours::white);

    // Both knobs share one look-and-feel instance, distinct from the editor's.
    EXPECT_NE (dynamic_cast<ZovOdeLookAndFeel*> (&slider.getLookAndFeel()), nullptr);
    EXPECT_EQ (&slider.getLookAndFeel(), &second->slider.getLookAndFeel());
    EXPECT_NE (&slider.getLookAndFeel(), &editor.getLookAndFeel());
}

TEST_F (Widgets, ControlsAreNamedForTooltipsAndScreenReaders)
{
    // With no visible label, the parameter name still reaches the tooltip and title.
    const auto k = knob ("cutoff", "none");
    const auto c = checkBox ("midButton", "none");

    EXPECT_EQ (k->slider.getTooltip(), "LowpassFc");
    EXPECT_EQ (k->slider.getTitle(), "LowpassFc");
    EXPECT_EQ (c->button.getTooltip(), "Mid Button");
    EXPECT_EQ (c->button.getTitle(), "Mid Button");
}

TEST_F (Widgets, KnobAndParameterFollowEachOther)
{
    const auto k = knob ("cutoff");
    auto& slider = k->slider;

    // The knob takes the parameter's range of 20 to 8000 Hz and its default of 700, which also
    // serves as the double-click value.
    EXPECT_DOUBLE_EQ (slider.getMinimum(), 20.0);
    EXPECT_DOUBLE_EQ (slider.getMaximum(), 8000.0);
    EXPECT_DOUBLE_EQ (slider.getValue(), 700.0);
    EXPECT_DOUBLE_EQ (slider.getDoubleClickReturnValue(), 700.0);

    // The tolerance allows for float-to-double rounding of the processor's stored value.
    processor.setRaw ("cutoff", 2000.0f);
    EXPECT_NEAR (slider.getValue(), 2000.0, 1e-3);

    // Synchronous notification makes the value reach the processor before the next check.
    slider.setValue (440.0, juce::sendNotificationSync);
    EXPECT_NEAR (processor.raw ("cutoff"), 440.0f, 1e-3f);
}

TEST_F (Widgets, UnknownParameterLeavesAnUnboundControlRatherThanCrashing)
{
    // An unknown ID gives no attachment, an empty label and a bare space as suffix.
    const auto k = knob ("noSuchParameter");
    const auto c = checkBox ("noSuchParameter");

    EXPECT_EQ (k->attachment, nullptr);
    EXPECT_TRUE (k->label.getText().isEmpty());
    EXPECT_EQ (k->slider.getTextValueSuffix(), " ");
    EXPECT_TRUE (c->label.getText().isEmpty());
    EXPECT_FALSE (c->button.getToggleState());
}

TEST_F (Widgets, CheckBoxWithoutLabelCarriesTheNameAndFitsIt)
{
    // The button's width is expected to grow with its text, so the longer parameter name makes the
    // wider button.
    const auto shortName = checkBox ("midButton", "none");
    const auto longName = checkBox ("leftButton", "none");

    EXPECT_EQ (shortName->button.getButtonText(), "Mid Button");
    EXPECT_EQ (shortName->label.getText(), "Mid Button");
    EXPECT_EQ (shortName->label.getBounds(), juce::Rectangle<int>());
    EXPECT_EQ (shortName->button.getPosition(), controlBounds.getPosition());
    EXPECT_LT (shortName->button.getWidth(), controlBounds.getWidth());
    EXPECT_LT (shortName->button.getWidth(), longName->button.getWidth());
}

TEST_F (Widgets, CheckBoxWithALabelHasNoTextOfItsOwn)
{
    const auto c = checkBox ("midButton", "left");

    EXPECT_TRUE (c->button.getButtonText().isEmpty());
    EXPECT_EQ (c->label.getText(), "Mid Button");
    EXPECT_EQ (c->label.getBounds(), labelBounds);
    EXPECT_EQ (c->button.getBounds(), controlBounds);
    EXPECT_EQ (c->button.findColour (juce::ToggleButton::textColourId), juce::Colours::black);
    EXPECT_EQ (c->button.findColour (juce::ToggleButton::tickColourId), juce::Colours::white);
    EXPECT_EQ (c->button.findColour (juce::ToggleButton::tickDisabledColourId), juce::Colours::grey);
}

TEST_F (Widgets, CheckBoxIsOnFromHalfWayUp)
{
    // The threshold is inclusive at 0.5, so 0.49 reads as off and 0.5 as on.
    const std::pair<float, bool> cases[] { { 0.0f, false }, { 0.49f, false }, { 0.5f, true }, { 1.0f, true } };

    for (const auto& [value, on] : cases)
    {
        SCOPED_TRACE (value);
        processor.setRaw ("leftButton", value);
        // Each case builds a new check box so its state is read from the parameter when it is
        // constructed.
        EXPECT_EQ (checkBox ("leftButton")->button.getToggleState(), on);
    }
}

TEST_F (Widgets, CheckBoxAndParameterFollowEachOther)
{
    const auto c = checkBox ("leftButton");

    // Turning the box on is expected to write exactly 1.0 to the parameter.
    c->button.setToggleState (true, juce::sendNotificationSync);
    EXPECT_EQ (processor.raw ("leftButton"), 1.0f);

    processor.setRaw ("leftButton", 0.0f);
    EXPECT_FALSE (c->button.getToggleState());
}
