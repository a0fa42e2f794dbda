/*
 * Builds the plug-in's editor window and tears it down. The constructor binds each level meter to
 * a lambda that reads the processor and points the links at manual pages. It then creates its
 * parts in a fixed order: pictures, timer, saved window size, meters and views, feed registration,
 * analysis controls, headers, knobs and toggles, view buttons, settings page, resize limits,
 * information page, first layout and initial view. Before the members go, the destructor undoes
 * the shared links: it unregisters the views from the processor's display feed, removes the
 * spectrum's parameter listeners and clears look-and-feel pointers.
 */
#include "SorvanePluginPluginEditor.h"

#include "EditorPictures.h"
#include "ManualLocation.h"
#include "WindowSize.h"
#include "lookandfeel/Palette.h"

#include <BinaryData.h>

#include <cmath>

namespace
{
// Zero, negative and NaN levels fail the test and give -100 dB; otherwise the result is 20·log10
// of the level, floored at -100: 0.5 gives about -6 dB, and 0.000001 would give -120, so -100.
float rmsInDb (const std::atomic<double>& linearRms)
{
    const auto level = static_cast<float> (linearRms.load (std::memory_order_relaxed));

    if (! (level > 0.0f))
        return -100.0f;

    return juce::jmax (-100.0f, 20.0f * std::log10 (level));
}

}

// Each meter gets a lambda that reads the processor whenever it is called. Peak bars and peak
// readouts read the same levelMeters slots, RMS bars convert the processor's smoothed RMS to dB
// through rmsInDb, and the RMS text readouts read the RMS slots of levelMeters. The links get
// their manual pages here, each through a separate manual search.
SorvanePluginAudioProcessorEditor::SorvanePluginAudioProcessorEditor (SorvanePluginAudioProcessor& owner, juce::AudioProcessorValueTreeState& tree)
    : juce::AudioProcessorEditor (owner)
    , audioProcessor (owner)
    , inputPeakMeterL ([this]
                       { return audioProcessor.levelMeters[inputPeakLeft].getCurrentValue(); },
                       false,
                       false,
                       false)
    , inputPeakMeterR ([this]
                       { return audioProcessor.levelMeters[inputPeakRight].getCurrentValue(); },
                       false,
                       false,
                       false)
    , outputPeakMeterL ([this]
                        { return audioProcessor.levelMeters[outputPeakLeft].getCurrentValue(); },
                        false,
                        false,
                        false)
    , outputPeakMeterR ([this]
                        { return audioProcessor.levelMeters[outputPeakRight].getCurrentValue(); },
                        false,
                        false,
                        false)
    , inputRmsMeterL ([this]
                      { return rmsInDb (audioProcessor.smoothedLeftRMS); },
                      true,
                      false,
                      false)
    , inputRmsMeterR ([this]
                      { return rmsInDb (audioProcessor.smoothedRightRMS); },
                      true,
                      false,
                      false)
    , outputRmsMeterL ([this]
                       { return rmsInDb (audioProcessor.smoothedLeftOutputRMS); },
                       true,
                       false,
                       false)
    , outputRmsMeterR ([this]
                       { return rmsInDb (audioProcessor.smoothedRightOutputRMS); },
                       true,
                       false,
                       false)
    , inputLevelTextL ([this]
                       { return audioProcessor.levelMeters[inputRmsLeft].getCurrentValue(); })
    , inputLevelTextR ([this]
                       { return audioProcessor.levelMeters[inputRmsRight].getCurrentValue(); })
    , outputLevelTextL ([this]
                        { return audioProcessor.levelMeters[outputRmsLeft].getCurrentValue(); })
    , outputLevelTextR ([this]
                        { return audioProcessor.levelMeters[outputRmsRight].getCurrentValue(); })
    , inputPeakValueL ([this]
                       { return audioProcessor.levelMeters[inputPeakLeft].getCurrentValue(); },
                       false,
                       true,
                       true)
    , inputPeakValueR ([this]
                       { return audioProcessor.levelMeters[inputPeakRight].getCurrentValue(); },
                       false,
                       true,
                       true)
    , outputPeakValueL ([this]
                        { return audioProcessor.levelMeters[outputPeakLeft].getCurrentValue(); },
                        false,
                        true,
                        true)
    , outputPeakValueR ([this]
                        { return audioProcessor.levelMeters[outputPeakRight].getCurrentValue(); },
                        false,
                        true,
                        true)
    , iosLink ("iOS", ManualLocation::page ("phones.html", "ios"))
    , androidLink ("Android", ManualLocation::page ("phones.html", "android"))
    , productLink ("LV2 / VST3", ManualLocation::page ("hosts.html"))
    , makerLink ("Kestrin", ManualLocation::page ("index.html"))
    , valueTreeState (tree)
{
    vectorscopeContainer.setSize (250, 240);
    polarSampleContainer.setSize (350, 240);
    polarLevelContainer.setSize (250, 240);

    createPictures();

    // The backdrop covers every pixel, so the window need not fill behind it.
    setOpaque (true);

    // The start time and a 16 ms timer, about 60 ticks a second, begin before any view exists.
    startTimeMs = juce::Time::getMillisecondCounterHiRes();
    startTimer (16);

    // The saved size is applied first; the layout is redone below once every component exists.
    restoreWindowSize();
    createMeters();
    registerViews();
    attachAnalysisControls();
    createHeaders();
    createControls();
    createViewButtons();
    createSettingsPage();

    // Resizing is allowed within the minimum and maximum sizes, with a corner resizer.
    setResizable (true, true);
    setResizeLimits (minimumWidth, minimumHeight, maximumWidth, maximumHeight);
    createInformationPage();

    // Exactly the minimum size takes the compact layout; any other size goes through resized.
    if (getWidth() == minimumWidth && getHeight() == minimumHeight)
        placeCompactLayout();
    else
        resized();

    // Last, because showView hides and shows components of every page and may call resized, so all
    // of them must exist.
    restoreInitialView();
}

SorvanePluginAudioProcessorEditor::~SorvanePluginAudioProcessorEditor()
{
    // The feed must stop calling the views before any of them goes.
    for (auto slot : { DisplayFeed::Slot::vectorscope, DisplayFeed::Slot::polarSample, DisplayFeed::Slot::polarLevel, DisplayFeed::Slot::spectrum })
        audioProcessor.displayFeed.setView (slot, nullptr);

    // spectrum was registered for these three in attachAnalysisControls and must not be called
    // once it is gone.
    for (const auto* id : { "fft_averaging", "fft_attack", "fft_release" })
        valueTreeState.removeParameterListener (id, &spectrum);

    // The buttons and boxes given the shared look and feel are cleared here, as a LookAndFeel must
    // not be destroyed while a component still uses it.
    for (auto* button : viewButtons())
        button->setLookAndFeel (nullptr);

    for (auto* button : { &peakButton, &rmsButton, &corbishPresetButton, &naturalPresetButton, &tbdAPresetButton, &tbdBPresetButton })
        button->setLookAndFeel (nullptr);

    for (auto* box : { &fftSizeBox, &blockSizeBox, &overlapBox, &windowBox, &averagingBox, &attackBox, &releaseBox, &peakSmootherBox, &rmsSmootherBox, &limiterReleaseBox })
        box->setLookAndFeel (nullptr);

    for (auto* component : std::initializer_list<juce::Component*> { &inputMeterScale, &outputMeterScale, &attackFftLabel, &releaseFftLabel, &inputLevelTextL, &inputLevelTextR, &outputLevelTextL, &outputLevelTextR, &inputPeakValueL, &inputPeakValueR, &outputPeakValueL, &outputPeakValueR })
        component->setLookAndFeel (nullptr);
}

// The brightened copies are made once here; an undecodable picture leaves an invalid image whose
// brightened copy is empty.
void SorvanePluginAudioProcessorEditor::createPictures()
{
    backgroundImage = EditorPictures::decode (BinaryData::background_png, BinaryData::background_pngSize);
    backgroundBright = EditorPictures::brightened (backgroundImage, 1.51f);
    wordmarkImage = EditorPictures::decode (BinaryData::wordmark_png, BinaryData::wordmark_pngSize);
    wordmarkBright = EditorPictures::brightened (wordmarkImage, 1.5f);
}

// WindowSize::saved reads the size stored in the parameter tree; x is the width, y the height.
void SorvanePluginAudioProcessorEditor::restoreWindowSize()
{
    const auto size = WindowSize::saved (valueTreeState);
    setSize (size.x, size.y);
}

// setVisible comes first because addChildComponent leaves visibility as it is; the meters thus
// stay visible, while showView later hides all but the chosen display.
void SorvanePluginAudioProcessorEditor::createMeters()
{
    for (auto* component : std::initializer_list<juce::Component*> {
             &inputMeterScale, &inputPeakMeterL, &inputPeakMeterR, &inputRmsMeterL, &inputRmsMeterR, &inputLevelTextL, &inputLevelTextR, &outputMeterScale, &outputPeakMeterL, &outputPeakMeterR, &outputRmsMeterL, &outputRmsMeterR, &outputLevelTextL, &outputLevelTextR, &inputPeakValueL, &inputPeakValueR, &outputPeakValueL, &outputPeakValueR, &vectorscopeContainer, &polarSampleContainer, &polarLevelContainer, &spectrum })
    {
        component->setVisible (true);
        addChildComponent (component);
    }

    inputMeterScale.setColour (juce::Label::textColourId, juce::Colours::white);
    outputMeterScale.setColour (juce::Label::textColourId, juce::Colours::white);
}

// Each analysis view is handed to its feed slot; the destructor sets every slot back to nullptr.
// The sample rate is passed on only once the processor reports one above zero.
void SorvanePluginAudioProcessorEditor::registerViews()
{
    auto& feed = audioProcessor.displayFeed;
    feed.setView (DisplayFeed::Slot::vectorscope, &vectorscopeContainer.scope);
    feed.setView (DisplayFeed::Slot::polarSample, &polarSampleContainer.polarSample);
    feed.setView (DisplayFeed::Slot::polarLevel, &polarLevelContainer.polarLevel);
    feed.setView (DisplayFeed::Slot::spectrum, &spectrum);

    if (audioProcessor.getSampleRate() > 0.0)
        spectrum.setSampleRate (audioProcessor.getSampleRate());
}

// channelIds is in the order of spectrum.channelButtons: index 0 is stereo, then left, right, mid
// and sides.
void SorvanePluginAudioProcessorEditor::attachAnalysisControls()
{
    using ButtonAttachment = juce::AudioProcessorValueTreeState::ButtonAttachment;
    auto& polarSample = polarSampleContainer.polarSample;
    polarSample.partyAttachment = std::make_unique<ButtonAttachment> (valueTreeState, "party_mode", polarSample.partyButton);

    const char* channelIds[] { "stereoButton", "leftButton", "rightButton", "midButton", "sidesButton" };

    for (size_t i = 0; i < spectrum.channelButtons.size(); ++i)
        spectrum.channelAttachments[i] = std::make_unique<ButtonAttachment> (valueTreeState, channelIds[i], spectrum.channelButtons[i]);

    spectrum.rangeAttachment = std::make_unique<juce::AudioProcessorValueTreeState::ComboBoxAttachment> (valueTreeState, "yAxisRange", spectrum.rangeBox);

    // The analyser reacts to its buttons as to clicks, so it starts with the saved curves.
    for (size_t i = 0; i < spectrum.channelButtons.size(); ++i)
        spectrum.channelButtons[i].setToggleState (valueTreeState.getParameter (channelIds[i])->getValue() > 0.5f, juce::sendNotification);

    // Each value is passed in before the listener is added, so the analyser starts with the saved
    // settings; an id missing from the tree gives nullptr and is skipped.
    for (const auto* id : { "fft_averaging", "fft_attack", "fft_release" })
    {
        if (const auto* value = valueTreeState.getRawParameterValue (id))
        {
            spectrum.parameterChanged (id, value->load());
            valueTreeState.addParameterListener (id, &spectrum);
        }
    }
}

// The texts follow the View order of headers(), so the three sound-field views share one title.
// The headers start hidden and showView shows the one for the current view, while the title is
// visible at fixed bounds from the start.
void SorvanePluginAudioProcessorEditor::createHeaders()
{
    const char* texts[] { "Sound Field", "Sound Field", "Sound Field", "FFT", "Settings", "Info" };
    const auto all = headers();

    for (size_t i = 0; i < all.size(); ++i)
    {
        all[i]->setText (texts[i], juce::dontSendNotification);
        all[i]->setJustificationType (juce::Justification::centred);
        all[i]->setColour (juce::Label::textColourId, juce::Colours::white);
        addChildComponent (all[i]);
    }

    titleLabel.setText ("SORVANE", juce::dontSendNotification);
    titleLabel.setFont (juce::Font (28.0f).boldened().withExtraKerningFactor (0.16f));
    titleLabel.setColour (juce::Label::textColourId, juce::Colours::white);
    titleLabel.setJustificationType (juce::Justification::centred);
    titleLabel.setBounds (265, 35, 230, 40);
    addAndMakeVisible (titleLabel);
}

// knob and toggle build each control with its parameter id, label position and bounds given as x,
// y, width and height; the captions are visible from the start.
void SorvanePluginAudioProcessorEditor::createControls()
{
    const auto knob = [this] (const char* id, const char* labelPosition, juce::Rectangle<int> bounds)
    { return std::make_unique<SliderKnob> (*this, valueTreeState, id, labelPosition, "rotaryknob", "editbelow", juce::Rectangle<int>(), bounds); };
    const auto toggle = [this] (const char* id, const char* labelPosition, juce::Rectangle<int> bounds)
    { return std::make_unique<CheckBox> (*this, valueTreeState, id, labelPosition, juce::Rectangle<int>(), bounds); };

    regulateToggle = toggle ("Regulate", "none", { 30, 25, 110, 30 });
    inputKnob = knob ("input", "none", { 30, 56, 80, 80 });
    outputKnob = knob ("output", "none", { 655, 56, 80, 80 });
    bypassToggle = toggle ("bypass", "none", { 655, 25, 110, 30 });
    feedbackKnob = knob ("feedback_param_db", "below", { 140, 465, 100, 100 });
    wetDryKnob = knob ("wetdry", "below", { 330, 465, 100, 100 });
    boostKnob = knob ("boost_db", "below", { 520, 465, 100, 100 });
    cutoffKnob = knob ("cutoff", "below", { 55, 530, 80, 80 });
    focusKnob = knob ("focus", "below", { 245, 530, 80, 80 });
    approachToggle = toggle ("approach", "left", { 55, 475, 110, 30 });
    enableFcToggle = toggle ("enable_fc", "right", { 625, 475, 110, 30 });
    widthKnob = knob ("width", "below", { 435, 530, 80, 80 });
    highShelfKnob = knob ("highshelf", "below", { 625, 530, 80, 80 });

    const std::pair<juce::Label*, const char*> captions[] {
        { &regulateCaption, "Regulate" }, { &inputCaption, "Input" }, { &outputCaption, "Output" }, { &bypassCaption, "Bypass" }, { &feedbackCaption, "Feedback" }, { &wetDryCaption, "Wet/Dry" }, { &boostCaption, "Boost" }, { &cutoffCaption, "Cutoff" }, { &focusCaption, "Focus" }, { &approachCaption, "Approach" }, { &fcEnableCaption, "FC Enable" }, { &widthCaption, "Width" }, { &highShelfCaption, "High Shelf" }
    };

    for (const auto& [caption, text] : captions)
    {
        caption->setText (text, juce::dontSendNotification);
        addAndMakeVisible (caption);
    }
}

// Texts and parameter ids follow the View order of viewButtons. Attachments are made here, before
// restoreInitialView sets the toggle states and adds the radio group and listener. A click toggles
// each button's state; the Peak and RMS buttons get the same look and colours but stay hidden
// until the settings page shows.
void SorvanePluginAudioProcessorEditor::createViewButtons()
{
    const char* texts[] { "Lissajous", "Polar Sample", "Polar Level", "FFT", "Settings", "Info" };
    const char* ids[] { "lissajousButton", "polarSampleButton", "polarLevelButton", "spectrumButton", "settingsButton", "infoButton" };
    const auto buttons = viewButtons();

    for (size_t i = 0; i < buttons.size(); ++i)
    {
        buttons[i]->setButtonText (texts[i]);
        addAndMakeVisible (buttons[i]);
        viewAttachments[i] = std::make_unique<juce::AudioProcessorValueTreeState::ButtonAttachment> (valueTreeState, ids[i], *buttons[i]);
    }

    for (auto* button : { &peakButton, &rmsButton })
        addChildComponent (button);

    for (auto* button : { &lissajousButton, &polarSampleButton, &polarLevelButton, &spectrumButton, &settingsButton, &infoButton, &peakButton, &rmsButton })
    {
        button->setClickingTogglesState (true);
        button->setLookAndFeel (&lookAndFeel);
        button->setColour (juce::TextButton::textColourOffId, juce::Colours::white);
        button->setColour (juce::TextButton::textColourOnId, Palette::magenta);
        button->setColour (juce::TextButton::buttonColourId, juce::Colours::transparentBlack);
        button->setColour (juce::TextButton::buttonOnColourId, juce::Colours::transparentBlack);
    }
}
