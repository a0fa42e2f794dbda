/*
 * Checks where the editor puts its components, what size it opens, snaps and toggles to, and how
 * its fonts scale. Each test opens the editor the way a host does, on a fresh processor whose
 * windowWidth and windowHeight parameters hold the size in pixels. It then reads bounds and fonts
 * through EditorAccess and the parameters back through plain. Those two parameters are the state
 * the editor and the processor share: the editor reads them on opening and writes them back when
 * it resizes, snaps or toggles size, and a saved state carries them into a second processor.
 */
#include "EditorAccess.h"

#include <gtest/gtest.h>

namespace
{
using Bounds = juce::Rectangle<int>;

// One expected placement: the member name that EditorAccess::component looks up, and the bounds it
// must have in editor-local pixels.
struct Placement
{
    const char* member;
    Bounds bounds;
};

// One window size to check, named for the test's printed suffix, with the placements expected at
// that size; members not listed are not checked.
struct LayoutCase
{
    const char* name;
    int width, height;
    bool resizedFromLarger; // a full layout run at 760 x 650 rather than the opening one
    std::vector<Placement> placements;
};

// The opening layout at the smallest size, and the formulas' layout at
// three sizes, as a person would measure them on screen.
const LayoutCase layoutCases[] {
    { "compact 760x650", 760, 650, false, { { "inputPeakMeterL", { 30, 180, 30, 223 } }, { "inputRmsMeterR", { 75, 180, 30, 223 } }, { "outputPeakValueL", { 655, 180, 30, 223 } }, { "outputPeakMeterR", { 700, 180, 30, 223 } }, { "inputMeterScale", { 47, 180, 30, 223 } }, { "outputMeterScale", { 672, 180, 30, 223 } }, { "inputLevelTextL", { 28, 398, 30, 20 } }, { "outputLevelTextR", { 698, 400, 30, 20 } }, { "titleLabel", { 265, 35, 230, 40 } }, { "fftHeader", { 280, 125, 200, 20 } }, { "inputKnob", { 30, 56, 80, 80 } }, { "inputCaption", { 50, 100, 80, 110 } }, { "outputKnob", { 655, 56, 80, 80 } }, { "outputCaption", { 667, 138, 110, 30 } }, { "regulateToggle", { 30, 25, 110, 30 } }, { "bypassCaption", { 690, 25, 110, 30 } }, { "feedbackKnob", { 140, 465, 100, 100 } }, { "feedbackCaption", { 155, 530, 100, 100 } }, { "highShelfKnob", { 625, 530, 80, 80 } }, { "highShelfCaption", { 630, 580, 80, 80 } }, { "approachToggle", { 55, 475, 110, 30 } }, { "fcEnableCaption", { 650, 475, 110, 30 } }, { "spectrum", { 127, 150, 493, 303 } }, { "infoText1", { 139, 165, 230, 132 } }, { "makerLink", { 391, 223, 140, 44 } }, { "productLink", { 396, 393, 100, 22 } } } },
    { "full 760x650", 760, 650, true, { { "inputPeakMeterL", { 30, 180, 30, 223 } }, { "inputPeakValueR", { 77, 180, 30, 223 } }, { "outputRmsMeterL", { 665, 180, 30, 223 } }, { "outputPeakMeterR", { 710, 180, 30, 223 } }, { "inputMeterScale", { 56, 180, 20, 223 } }, { "outputMeterScale", { 691, 180, 20, 223 } }, { "inputLevelTextL", { 28, 403, 30, 20 } }, { "titleLabel", { 20, 35, 720, 40 } }, { "fftHeader", { 280, 125, 200, 20 } }, { "outputKnob", { 665, 56, 80, 80 } }, { "outputCaption", { 676, 138, 110, 30 } }, { "inputCaption", { 50, 139, 110, 30 } }, { "bypassToggle", { 655, 25, 110, 30 } }, { "feedbackKnob", { 140, 460, 100, 100 } }, { "feedbackCaption", { 155, 560, 110, 20 } }, { "cutoffKnob", { 55, 480, 80, 80 } }, { "highShelfCaption", { 635, 560, 110, 20 } }, { "approachToggle", { 53, 455, 110, 30 } }, { "fcEnableCaption", { 653, 455, 80, 30 } }, { "spectrum", { 127, 150, 493, 303 } }, { "versionLabel", { 130, 405, 180, 20 } }, { "presetsLabel", { 160, 153, 100, 20 } }, { "attackBox", { 398, 340, 100, 28 } }, { "infoText1", { 139, 165, 230, 132 } }, { "makerLink", { 391, 223, 140, 44 } }, { "productLink", { 396, 393, 100, 22 } } } },
    { "930x725", 930, 725, false, { { "inputPeakMeterL", { 37, 202, 30, 498 } }, { "inputPeakValueR", { 86, 202, 30, 498 } }, { "outputRmsMeterL", { 821, 202, 30, 498 } }, { "outputPeakMeterR", { 868, 202, 30, 498 } }, { "inputMeterScale", { 65, 202, 20, 498 } }, { "outputMeterScale", { 849, 202, 20, 498 } }, { "inputLevelTextL", { 35, 700, 30, 20 } }, { "fftHeader", { 353, 125, 223, 22 } }, { "outputKnob", { 824, 56, 90, 90 } }, { "outputCaption", { 838, 148, 110, 30 } }, { "inputKnob", { 30, 56, 90, 90 } }, { "inputCaption", { 52, 149, 110, 30 } }, { "bypassToggle", { 825, 25, 110, 30 } }, { "feedbackKnob", { 220, 575, 110, 110 } }, { "feedbackCaption", { 238, 685, 110, 20 } }, { "highShelfKnob", { 705, 595, 90, 90 } }, { "cutoffCaption", { 154, 685, 110, 20 } }, { "approachToggle", { 138, 570, 110, 30 } }, { "fcEnableCaption", { 740, 570, 80, 30 } }, { "spectrum", { 140, 150, 616, 373 } }, { "versionLabel", { 215, 405, 180, 20 } }, { "presetsLabel", { 244, 153, 100, 20 } }, { "attackBox", { 483, 340, 100, 28 } }, { "infoText1", { 189, 165, 285, 132 } }, { "makerLink", { 496, 230, 140, 44 } }, { "productLink", { 501, 405, 100, 22 } } } },
    { "1400x900", 1400, 900, false, { { "inputPeakMeterL", { 42, 221, 30, 654 } }, { "inputPeakValueR", { 97, 221, 30, 654 } }, { "outputRmsMeterL", { 1281, 221, 30, 654 } }, { "outputPeakMeterR", { 1334, 221, 30, 654 } }, { "inputMeterScale", { 76, 221, 20, 654 } }, { "outputMeterScale", { 1315, 221, 20, 654 } }, { "inputLevelTextL", { 40, 875, 30, 20 } }, { "fftHeader", { 562, 125, 276, 27 } }, { "outputKnob", { 1267, 56, 115, 115 } }, { "outputCaption", { 1289, 173, 110, 30 } }, { "inputCaption", { 58, 174, 110, 30 } }, { "bypassToggle", { 1295, 25, 110, 30 } }, { "feedbackKnob", { 443, 725, 135, 135 } }, { "feedbackCaption", { 467, 860, 110, 20 } }, { "highShelfKnob", { 928, 745, 115, 115 } }, { "cutoffCaption", { 385, 860, 110, 20 } }, { "approachToggle", { 373, 720, 110, 30 } }, { "fcEnableCaption", { 981, 720, 80, 30 } }, { "spectrum", { 180, 148, 959, 566 } }, { "versionLabel", { 450, 405, 180, 20 } }, { "presetsLabel", { 475, 153, 100, 20 } }, { "attackBox", { 718, 340, 100, 28 } }, { "infoText1", { 320, 165, 440, 132 } }, { "makerLink", { 782, 247, 140, 44 } }, { "productLink", { 787, 435, 100, 22 } } } },
};

// Parameterised over layoutCases, one run per size.
class EditorLayout : public ::testing::TestWithParam<LayoutCase>
{
};

TEST_P (EditorLayout, PlacesEachComponentWhereTheLayoutSays)
{
    const auto& layout = GetParam();
    // A fresh processor per run, so no size or view choice carries over between cases.
    SorvanePluginAudioProcessor processor;
    // A resizedFromLarger case opens at 930 x 725 and is brought down by setSize afterwards, so it
    // gets the formula layout. For example, the full 760x650 case finds titleLabel at 20, 35, 720,
    // 40 rather than the opening 265, 35, 230, 40.
    setPlain (processor, "windowWidth", layout.resizedFromLarger ? 930.0f : (float) layout.width);
    setPlain (processor, "windowHeight", layout.resizedFromLarger ? 725.0f : (float) layout.height);
    // The spectrum turned on and polarLevelButton turned off, so the editor opens on the spectrum
    // view.
    setPlain (processor, "spectrumButton", 1.0f);
    setPlain (processor, "polarLevelButton", 0.0f);

    auto editor = openEditor (processor);

    // Resizing after opening makes the editor lay out again at the case's size instead of keeping
    // its opening layout.
    if (layout.resizedFromLarger)
        editor->setSize (layout.width, layout.height);

    // ASSERT stops the run here if the size itself is wrong, since every placement below would
    // then fail for the same reason.
    ASSERT_EQ (editor->getBounds(), Bounds (0, 0, layout.width, layout.height));

    for (const auto& [member, bounds] : layout.placements)
    {
        // Names the member in any failure, as all placements are checked in one test.
        SCOPED_TRACE (member);
        EXPECT_EQ (EditorAccess::component (*editor, member).getBounds(), bounds);
    }
}

// Test names come from each case's name with spaces made underscores, e.g. "compact 760x650"
// becomes compact_760x650.
INSTANTIATE_TEST_SUITE_P (Sizes, EditorLayout, ::testing::ValuesIn (layoutCases), [] (const auto& testInfo)
                          { return juce::String (testInfo.param.name).replaceCharacters (" ", "_").toStdString(); });

TEST (EditorLayout, ViewButtonsFormOneCentredRowAtEverySize)
{
    // Four sizes from the smallest to 1400 x 900, each on a new processor and editor.
    for (const auto size : { juce::Point<int> { 760, 650 }, { 930, 725 }, { 1100, 800 }, { 1400, 900 } })
    {
        SCOPED_TRACE (size.toString());
        SorvanePluginAudioProcessor processor;
        setPlain (processor, "windowWidth", (float) size.x);
        setPlain (processor, "windowHeight", (float) size.y);
        auto editor = openEditor (processor);

        std::vector<Bounds> row;
        // The six view buttons in their left-to-right order.
        for (const auto* name : { "lissajousButton", "polarSampleButton", "polarLevelButton", "spectrumButton", "settingsButton", "infoButton" })
            row.push_back (EditorAccess::component (*editor, name).getBounds());

        for (size_t i = 0; i < row.size(); ++i)
        {
            // Every button sits at y 80 and is 28 high.
            EXPECT_EQ (row[i].getY(), 80);
            EXPECT_EQ (row[i].getHeight(), 28);
            if (i > 0)
            {
                // Each button starts 10 px after the previous one ends, so the gaps are equal and
                // nothing overlaps.
                EXPECT_EQ (row[i].getX(), row[i - 1].getRight() + 10);
            }
        }

        // The first and third buttons share a width.
        EXPECT_EQ (row[0].getWidth(), row[2].getWidth());
        // Centred to within 1 px: the margin before the first button matches the space after the
        // last. At 760 wide, a row starting at x 100 must end between 659 and 661.
        EXPECT_NEAR (row.front().getX(), size.x - row.back().getRight(), 1);

        // The three short buttons fit their texts with a margin.
        for (size_t i = 3; i < row.size(); ++i)
            EXPECT_GE (row[i].getWidth(), juce::Font (12.0f).getStringWidth (dynamic_cast<juce::Button&> (EditorAccess::component (*editor, i == 3 ? "spectrumButton" : i == 4 ? "settingsButton"
                                                                                                                                                                               : "infoButton"))
                                                                                 .getButtonText())
                                              + 30);
    }
}

// One resize from 930 x 725, and whether the editor snaps back to the opening 760 x 650.
struct SnapCase
{
    int width, height;
    bool snapsBack;
};

TEST (EditorLayout, NearTheSmallestSizeTheWindowSnapsBackToTheOpeningLayout)
{
    // The cases bound the snap zone. 763 x 652 is 3 and 2 px over the smallest size and snaps. 764
    // x 652 is 4 px wider, and 763 x 653 and 761 x 700 are taller, so those keep the size asked
    // for.
    const SnapCase cases[] { { 762, 651, true }, { 763, 652, true }, { 761, 650, true }, { 764, 652, false }, { 763, 653, false }, { 761, 700, false } };

    for (const auto& snap : cases)
    {
        SCOPED_TRACE (juce::String (snap.width) + "x" + juce::String (snap.height));
        SorvanePluginAudioProcessor processor;
        // Opens larger, so any snap comes from the resize and not from the opening size.
        setPlain (processor, "windowWidth", 930.0f);
        setPlain (processor, "windowHeight", 725.0f);
        auto editor = openEditor (processor);

        editor->setSize (snap.width, snap.height);

        if (snap.snapsBack)
        {
            EXPECT_EQ (editor->getBounds(), Bounds (0, 0, 760, 650));
            // Snapping back restores the opening layout, not only its size: inputRmsMeterR and
            // feedbackKnob sit where the compact case puts them.
            EXPECT_EQ (EditorAccess::component (*editor, "inputRmsMeterR").getBounds(), Bounds (75, 180, 30, 223));
            EXPECT_EQ (EditorAccess::component (*editor, "feedbackKnob").getBounds(), Bounds (140, 465, 100, 100));
            // The parameters are rewritten to the snapped size, so the next opening is 760 x 650
            // too.
            EXPECT_EQ (plain (processor, "windowWidth"), 760.0f);
            EXPECT_EQ (plain (processor, "windowHeight"), 650.0f);
        }
        else
        {
            EXPECT_EQ (editor->getBounds(), Bounds (0, 0, snap.width, snap.height));
            // Without a snap the parameters hold the exact size asked for.
            EXPECT_EQ (plain (processor, "windowWidth"), (float) snap.width);
            EXPECT_EQ (plain (processor, "windowHeight"), (float) snap.height);
        }
    }
}

TEST (EditorLayout, ReopensAtEverySizeTheWindowAllows)
{
    // Five sizes from the smallest to the largest, including 1250 x 870, which no layout case
    // names.
    for (const auto size : { juce::Point<int> { 760, 650 }, { 930, 725 }, { 1100, 800 }, { 1250, 870 }, { 1400, 900 } })
    {
        SCOPED_TRACE (size.toString());
        SorvanePluginAudioProcessor processor;
        juce::MemoryBlock state;

        {
            // This editor is destroyed at the end of the block, so the size can only reach the
            // reopened editor through the saved state.
            auto editor = openEditor (processor);
            editor->setSize (size.x, size.y);
            // Saved while the editor is open, after setSize has written the size parameters.
            processor.getStateInformation (state);
        }

        // A second processor, whose size can come only from the state it is given.
        SorvanePluginAudioProcessor reopened;
        reopened.setStateInformation (state.getData(), (int) state.getSize());
        auto editor = openEditor (reopened);
        EXPECT_EQ (editor->getBounds(), Bounds (0, 0, size.x, size.y));
    }
}

TEST (EditorLayout, StatesSavedWithTheOldSizeRangeOpenAsBefore)
{
    // The size parameters once ended at 1100 and 800; those states hold plain pixel values.
    const std::tuple<const char*, const char*, Bounds> cases[] {
        { "1100", "800", { 0, 0, 1100, 800 } },
        { "930", "725", { 0, 0, 930, 725 } },
        { "760", "650", { 0, 0, 760, 650 } },
    };

    for (const auto& [width, height, expected] : cases)
    {
        SCOPED_TRACE (width);
        SorvanePluginAudioProcessor processor;
        // A state built by hand: a SorvanePlugin root with one PARAM child per size parameter, its
        // value a pixel count written as text.
        juce::XmlElement xml ("SorvanePlugin");

        for (const auto& [id, value] : { std::pair<const char*, const char*> { "windowWidth", width }, { "windowHeight", height } })
        {
            auto* parameter = xml.createNewChildElement ("PARAM");
            parameter->setAttribute ("id", id);
            parameter->setAttribute ("value", value);
        }

        juce::MemoryBlock state;
        // copyXmlToBinary wraps the XML in the binary form that setStateInformation reads back.
        juce::AudioProcessor::copyXmlToBinary (xml, state);
        processor.setStateInformation (state.getData(), (int) state.getSize());

        auto editor = openEditor (processor);
        // Each state opens at exactly its stored pixels, e.g. "1100" and "800" give 1100 x 800.
        EXPECT_EQ (editor->getBounds(), expected);
    }
}

TEST (EditorLayout, CommandClickTogglesBetweenTheLargeSizeAndTheOpeningLayout)
{
    SorvanePluginAudioProcessor processor;
    auto editor = openEditor (processor);
    // A mouse down with the command modifier at the editor's origin, passed straight to the
    // editor's mouseDown on each call.
    const auto commandClick = [&editor]
    {
        const auto source = juce::Desktop::getInstance().getMainMouseSource();
        const juce::MouseEvent event (source, {}, juce::ModifierKeys::commandModifier, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, editor.get(), editor.get(), juce::Time::getCurrentTime(), {}, juce::Time::getCurrentTime(), 1, false);
        editor->mouseDown (event);
    };

    // From the default opening size, a command click goes to 1100 x 800 and writes 1100 to
    // windowWidth.
    commandClick();
    EXPECT_EQ (editor->getBounds(), Bounds (0, 0, 1100, 800));
    EXPECT_EQ (plain (processor, "windowWidth"), 1100.0f);

    // A second click returns to 760 x 650 with the opening layout, e.g. inputRmsMeterR back at 75,
    // 180, 30, 223.
    commandClick();
    EXPECT_EQ (editor->getBounds(), Bounds (0, 0, 760, 650));
    EXPECT_EQ (EditorAccess::component (*editor, "inputRmsMeterR").getBounds(), Bounds (75, 180, 30, 223));
    EXPECT_EQ (plain (processor, "windowWidth"), 760.0f);

    // From a size in between, 930 x 725, a click goes to the large size rather than back to the
    // opening one.
    editor->setSize (930, 725);
    commandClick();
    EXPECT_EQ (editor->getBounds(), Bounds (0, 0, 1100, 800));
}

TEST (EditorLayout, FontsGrowWithTheWindowAndTheTitleStartsBold)
{
    SorvanePluginAudioProcessor processor;
    auto editor = openEditor (processor);
    auto& title = EditorAccess::label (*editor, "titleLabel");
    // The title is bold at the opening size.
    EXPECT_TRUE (title.getFont().isBold());

    editor->setSize (1400, 900);
    // Fonts scale with the height over 650. At 900 high that is about 1.385, so the 28 px title
    // becomes about 38.77 px and a 14 px caption about 19.38 px.
    const auto scale = 900.0f / 650.0f;

    const std::pair<const char*, float> bases[] { { "titleLabel", 28.0f }, { "promoLabel1", 18.0f }, { "infoText2", 16.0f }, { "feedbackCaption", 14.0f }, { "fftHeader", 14.0f } };

    for (const auto& [name, base] : bases)
    {
        SCOPED_TRACE (name);
        // Each font must come within 0.01 px of its base times the scale.
        EXPECT_NEAR (EditorAccess::label (*editor, name).getFont().getHeight(), base * scale, 0.01f);
    }

    // At the larger size the title is no longer bold.
    EXPECT_FALSE (title.getFont().isBold());

    // The settings page's rows keep their spacing, so its text stops growing at 115 %.
    EXPECT_NEAR (EditorAccess::label (*editor, "fftSizeLabel").getFont().getHeight(), 12.0f * 1.15f, 0.01f);
    // The settings page's fonts grow only to 13.8 and 16.1 px, not the 16.6 and 19.4 px the main
    // scale would give.
    EXPECT_NEAR (EditorAccess::label (*editor, "presetsLabel").getFont().getHeight(), 14.0f * 1.15f, 0.01f);
}
}
