/*
 * Checks the view buttons: which view, page and header each one shows, which analysis runs, and
 * what view parameters it leaves behind. It also checks how the editor opens on a saved view, and
 * the settings page's presets, detection buttons and FFT size selector. click drives a button as a
 * person would, shownIn and expectShown read what is visible, and expectViewParameters reads the
 * six view parameters back from the processor. Each test opens a new editor on a new processor and
 * works through these helpers.
 */
#include "EditorAccess.h"

#include <gtest/gtest.h>

namespace
{
const char* const viewButtons[] { "lissajousButton", "polarSampleButton", "polarLevelButton", "spectrumButton", "settingsButton", "infoButton" };

/** A click on a view button: it turns on, and its group turns the others off. */
void click (SorvanePluginAudioProcessorEditor& editor, const char* name)
{
    // On an already-on button, setToggleState (true) changes nothing and sends no notification, so
    // buttonClicked is called directly instead.
    auto& button = EditorAccess::button (editor, name);

    if (button.getToggleState())
        editor.buttonClicked (&button);
    else
        button.setToggleState (true, juce::sendNotificationSync);
}

/** What a person sees of the view area. */
struct Shown
{
    bool vectorscope, polarSample, polarLevel, spectrum, settingsPage, infoPage;
    const char* header;
};

// The settings page counts as shown only when four of its parts are visible, and the information
// page only when two of its parts are. header stays null here, because expectShown reads it
// through visibleHeader.
Shown shownIn (SorvanePluginAudioProcessorEditor& editor)
{
    const auto visible = [&editor] (const char* name)
    { return EditorAccess::component (editor, name).isVisible(); };
    return { visible ("vectorscopeContainer"), visible ("polarSampleContainer"), visible ("polarLevelContainer"), visible ("spectrum"), visible ("fftSizeBox") && visible ("corbishPresetButton") && visible ("peakButton") && visible ("versionLabel"), visible ("infoText1") && visible ("promoLabel1"), nullptr };
}

void expectShown (SorvanePluginAudioProcessorEditor& editor, const Shown& expected)
{
    const auto shown = shownIn (editor);
    EXPECT_EQ (shown.vectorscope, expected.vectorscope);
    EXPECT_EQ (shown.polarSample, expected.polarSample);
    EXPECT_EQ (shown.polarLevel, expected.polarLevel);
    EXPECT_EQ (shown.spectrum, expected.spectrum);
    EXPECT_EQ (shown.settingsPage, expected.settingsPage);
    EXPECT_EQ (shown.infoPage, expected.infoPage);
    EXPECT_EQ (EditorAccess::visibleHeader (editor), juce::String (expected.header));

    // Whatever the view, the settings page is either all there or not at all.
    EXPECT_EQ (EditorAccess::component (editor, "limiterReleaseBox").isVisible(), expected.settingsPage);
    EXPECT_EQ (EditorAccess::component (editor, "autoGainLabel").isVisible(), expected.settingsPage);
    EXPECT_EQ (EditorAccess::component (editor, "infoText5").isVisible(), expected.infoPage);
}

/** The view parameters: exactly one 1, the rest 0. */
void expectViewParameters (SorvanePluginAudioProcessor& processor, int chosen)
{
    // With chosen at -1, every view parameter must be 0.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ (plain (processor, viewButtons[i]), i == chosen ? 1.0f : 0.0f) << viewButtons[i];
}

struct ViewCase
{
    const char* button;
    Shown shown;
};

// One case per view button, in viewButtons order, so a case's index is also its parameter's index.
const ViewCase viewCases[] {
    { "lissajousButton", { true, false, false, false, false, false, "Sound Field" } },
    { "polarSampleButton", { false, true, false, false, false, false, "Sound Field" } },
    { "polarLevelButton", { false, false, true, false, false, false, "Sound Field" } },
    { "spectrumButton", { false, false, false, true, false, false, "FFT" } },
    { "settingsButton", { false, false, false, false, true, false, "Settings" } },
    { "infoButton", { false, false, false, false, false, true, "Info" } },
};

TEST (EditorViews, EachViewButtonShowsItsViewAndHeaderOnly)
{
    // At the smallest and the largest size.
    for (const auto size : { juce::Point<int> { 760, 650 }, { 1400, 900 } })
    {
        SorvanePluginAudioProcessor processor;
        setPlain (processor, "windowWidth", (float) size.x);
        setPlain (processor, "windowHeight", (float) size.y);
        auto editor = openEditor (processor);

        // Every view after every other, so that each change starts from each view.
        for (const auto& from : viewCases)
        {
            for (const auto& to : viewCases)
            {
                SCOPED_TRACE (size.toString() + ": " + from.button + " -> " + to.button);
                // Clicking from first sets a known starting view, so each of the 36 pairs is
                // covered, including a button clicked twice.
                click (*editor, from.button);
                click (*editor, to.button);
                expectShown (*editor, to.shown);
                // The pointer difference gives to's index in viewCases, e.g. 3 for spectrumButton.
                expectViewParameters (processor, (int) (&to - viewCases));
                EXPECT_TRUE (EditorAccess::button (*editor, to.button).getToggleState());
            }
        }
    }
}

TEST (EditorViews, OnlyTheChosenAnalysisRunsAndThePagesLeaveItRunning)
{
    SorvanePluginAudioProcessor processor;
    auto editor = openEditor (processor);
    // Whether each sound field view's analysis runs, in vectorscope, polar sample, polar level
    // order.
    const auto soundFieldRunning = [&editor]
    {
        return std::array<bool, 3> { EditorAccess::vectorscope (*editor).scope.isRunning(), EditorAccess::polarSample (*editor).polarSample.isRunning(), EditorAccess::polarLevel (*editor).polarLevel.isRunning() };
    };

    // Each step gives a button, the sound field views expected to run and whether the spectrum
    // analyses. The pages keep the analysis of the view before them: after spectrumButton the
    // settings and info pages still analyse, and after polarLevelButton the settings page leaves
    // polar level running.
    const std::tuple<const char*, std::array<bool, 3>, bool> steps[] {
        { "lissajousButton", { true, false, false }, false },
        { "spectrumButton", { false, false, false }, true },
        { "settingsButton", { false, false, false }, true },
        { "infoButton", { false, false, false }, true },
        { "polarSampleButton", { false, true, false }, false },
        { "polarLevelButton", { false, false, true }, false },
        { "settingsButton", { false, false, true }, false },
    };

    for (const auto& [button, soundField, spectrum] : steps)
    {
        SCOPED_TRACE (button);
        click (*editor, button);
        EXPECT_EQ (soundFieldRunning(), soundField);
        EXPECT_EQ (EditorAccess::analyses (*editor), spectrum);
    }
}

// A saved set of view parameters, with what the editor must show on opening and which parameter is
// left at 1.
struct StartCase
{
    const char* name;
    std::array<float, 6> viewParameters;
    Shown shown;
    int chosen; // -1: none
};

TEST (EditorViews, OpensOnTheSavedViewWithItsHeader)
{
    // Where several views are saved, the vectorscope wins over the spectrum and polar sample over
    // polar level; afterwards only the winner's parameter is 1.
    const StartCase cases[] {
        { "nothing saved", { 0, 0, 0, 0, 0, 0 }, { false, false, false, false, false, false, "" }, -1 },
        { "vectorscope wins over spectrum", { 1, 0, 0, 1, 0, 0 }, { true, false, false, false, false, false, "Sound Field" }, 0 },
        { "polar sample wins over polar level", { 0, 1, 1, 0, 0, 0 }, { false, true, false, false, false, false, "Sound Field" }, 1 },
        { "spectrum", { 0, 0, 0, 1, 0, 0 }, { false, false, false, true, false, false, "FFT" }, 3 },
        { "settings page", { 0, 0, 0, 0, 1, 0 }, { false, false, false, false, true, false, "Settings" }, 4 },
        { "information page", { 0, 0, 0, 0, 0, 1 }, { false, false, false, false, false, true, "Info" }, 5 },
    };

    for (const auto& start : cases)
    {
        SCOPED_TRACE (start.name);
        SorvanePluginAudioProcessor processor;

        for (size_t i = 0; i < 6; ++i)
            setPlain (processor, viewButtons[i], start.viewParameters[i]);

        auto editor = openEditor (processor);
        expectShown (*editor, start.shown);
        expectViewParameters (processor, start.chosen);
        // Only a spectrum start analyses, and only a vectorscope start runs the scope.
        EXPECT_EQ (EditorAccess::analyses (*editor), start.chosen == 3);
        EXPECT_EQ (EditorAccess::vectorscope (*editor).scope.isRunning(), start.chosen == 0);
    }
}

TEST (EditorViews, ThePagesLayOutAtTheSmallestSizeToo)
{
    SorvanePluginAudioProcessor processor;
    auto editor = openEditor (processor);

    click (*editor, "settingsButton");
    // At 760 x 650 the settings page puts these where the full 760x650 layout case does.
    EXPECT_EQ (EditorAccess::component (*editor, "presetsLabel").getBounds(), juce::Rectangle<int> (160, 153, 100, 20));
    EXPECT_EQ (EditorAccess::component (*editor, "attackBox").getBounds(), juce::Rectangle<int> (398, 340, 100, 28));

    click (*editor, "infoButton");

    // Every info text and promo label gets a non-empty area.
    for (const auto* name : { "promoLabel1", "promoLabel2", "promoLabel3", "infoText1", "infoText2", "infoText3", "infoText4", "infoText5" })
    {
        SCOPED_TRACE (name);
        const auto bounds = EditorAccess::component (*editor, name).getBounds();
        EXPECT_FALSE (bounds.isEmpty());
        // Clear of the output meters.
        EXPECT_LT (bounds.getRight(), EditorAccess::component (*editor, "outputPeakMeterL").getX());
    }
}

TEST (EditorPresets, EachPresetSetsItsValuesAndTheSettingsPageStays)
{
    const std::pair<const char*, const Presets::PresetValues*> cases[] {
        { "corbishPresetButton", &Presets::CorbishPreset },
        { "naturalPresetButton", &Presets::NaturalPreset },
        { "tbdAPresetButton", &Presets::TBDAPreset },
        { "tbdBPresetButton", &Presets::TBDBPreset },
    };

    for (const auto& [buttonName, preset] : cases)
    {
        SCOPED_TRACE (buttonName);
        SorvanePluginAudioProcessor processor;
        // Cutoff 2000 and approach set opposite to the preset, so a preset that did not set them
        // would fail.
        setPlain (processor, "cutoff", 2000.0f);
        setPlain (processor, "approach", preset->approach > 0.5f ? 0.0f : 1.0f);
        auto editor = openEditor (processor);
        click (*editor, "settingsButton");

        auto& button = EditorAccess::button (*editor, buttonName);
        // buttonClicked is called directly, since these buttons do not toggle.
        editor->buttonClicked (&button);

        EXPECT_EQ (plain (processor, "cutoff"), preset->lowpassFc);
        // Feedback is compared within 1e-4; the other values must match exactly.
        EXPECT_NEAR (plain (processor, "feedback_param_db"), preset->feedback, 1.0e-4f);
        EXPECT_EQ (plain (processor, "highshelf"), preset->highShelf);
        EXPECT_EQ (plain (processor, "approach"), preset->approach);
        EXPECT_EQ (plain (processor, "enable_fc"), preset->highFc);
        // Every preset sets block_size to 256.
        EXPECT_EQ (plain (processor, "block_size"), 256.0f);

        // The controls follow, the page stays, and no preset looks chosen.
        EXPECT_NEAR (dynamic_cast<juce::Slider&> (EditorAccess::component (*editor, "cutoffKnob")).getValue(), preset->lowpassFc, 0.01);
        EXPECT_EQ (dynamic_cast<juce::ToggleButton&> (EditorAccess::component (*editor, "approachToggle")).getToggleState(), preset->approach > 0.5f);
        EXPECT_EQ (dynamic_cast<juce::ComboBox&> (EditorAccess::component (*editor, "blockSizeBox")).getText(), "256");
        // Index 4 is the settings button's case.
        expectShown (*editor, viewCases[4].shown);
        expectViewParameters (processor, 4);

        for (const auto* name : { "corbishPresetButton", "naturalPresetButton", "tbdAPresetButton", "tbdBPresetButton" })
        {
            EXPECT_FALSE (EditorAccess::button (*editor, name).getToggleState()) << name;
            EXPECT_FALSE (EditorAccess::button (*editor, name).getClickingTogglesState()) << name;
        }
    }
}

TEST (EditorViews, DetectionButtonsSwitchTheSoundFieldViewsScaling)
{
    SorvanePluginAudioProcessor processor;
    auto editor = openEditor (processor);
    click (*editor, "settingsButton");
    // Each sound field view's autoGain flag, in vectorscope, polar sample, polar level order.
    const auto autoGains = [&editor]
    {
        return std::array<bool, 3> { EditorAccess::vectorscope (*editor).scope.autoGain.load(), EditorAccess::polarSample (*editor).polarSample.autoGain.load(), EditorAccess::polarLevel (*editor).polarLevel.autoGain.load() };
    };

    auto& peak = EditorAccess::button (*editor, "peakButton");
    auto& rms = EditorAccess::button (*editor, "rmsButton");
    // Peak is on at opening, and no view scales itself.
    EXPECT_TRUE (peak.getToggleState());
    EXPECT_EQ (autoGains(), (std::array<bool, 3> { false, false, false }));

    // RMS turns every autoGain on and turns peak off.
    rms.setToggleState (true, juce::sendNotificationSync);
    EXPECT_EQ (autoGains(), (std::array<bool, 3> { true, true, true }));
    EXPECT_FALSE (peak.getToggleState());

    peak.setToggleState (true, juce::sendNotificationSync);
    EXPECT_EQ (autoGains(), (std::array<bool, 3> { false, false, false }));
    // Switching detection leaves the settings page shown.
    expectShown (*editor, viewCases[4].shown);
}

TEST (EditorViews, TheAnalyserStartsWithTheSizeTheSelectorShows)
{
    // A frame of 1024 points needs 768 new samples, one of the analyser's
    // own 2048 points 1536, one of 8192 points 2867.
    const std::tuple<float, const char*, int, int> cases[] {
        { 1.0f, "1024", 1000, 0 },
        { 4.0f, "8192", 2000, 1000 },
    };

    // The saved fft_size, the text the selector must show, a sample count, and a further count; a
    // further count of 0 means the first count alone must be enough.
    for (const auto& [saved, text, tooFew, more] : cases)
    {
        SCOPED_TRACE (text);
        SorvanePluginAudioProcessor processor;
        // fft_size 1 shows 1024 and 4 shows 8192.
        setPlain (processor, "fft_size", saved);
        setPlain (processor, "spectrumButton", 1.0f);
        setPlain (processor, "polarLevelButton", 0.0f);
        auto editor = openEditor (processor);

        EXPECT_EQ (dynamic_cast<juce::ComboBox&> (EditorAccess::component (*editor, "fftSizeBox")).getText(), text);

        if (more == 0)
        {
            EXPECT_TRUE (EditorAccess::analyses (*editor, tooFew));
        }
        else
        {
            EXPECT_FALSE (EditorAccess::analyses (*editor, tooFew));
            // Only 2000 + 1000 = 3000 samples in all reach the 2867 needed, so this call succeeds
            // where 2000 alone failed.
            EXPECT_TRUE (EditorAccess::analyses (*editor, more));
        }
    }
}

TEST (EditorViews, ChoosingASizeChangesTheAnalyserAndItsParameter)
{
    SorvanePluginAudioProcessor processor;
    setPlain (processor, "spectrumButton", 1.0f);
    setPlain (processor, "polarLevelButton", 0.0f);
    auto editor = openEditor (processor);
    auto& sizeBox = dynamic_cast<juce::ComboBox&> (EditorAccess::component (*editor, "fftSizeBox"));

    // Item id 4 is written to fft_size as 4, which the case above shows as 8192.
    sizeBox.setSelectedId (4, juce::sendNotificationSync);
    EXPECT_EQ (plain (processor, "fft_size"), 4.0f);
    // The same counts as the 8192 case: 2000 are too few, and 3000 in all are enough.
    EXPECT_FALSE (EditorAccess::analyses (*editor, 2000));
    EXPECT_TRUE (EditorAccess::analyses (*editor, 1000));
}
}
