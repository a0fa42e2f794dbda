/*
 * Builds the hidden controls of the settings page and the handlers behind them. Each parameter
 * selector goes through setUpSelector, which fills a combo box, attaches it to a parameter and
 * adds it with its caption as a hidden child; showView later makes the page visible. The FFT size
 * and window selectors also push their choice straight into the spectrum analyser. The preset
 * buttons reach loadPreset through buttonClicked, and the Peak and RMS buttons switch auto gain on
 * the three sound-field views through setAutoGain.
 */
#include "SorvanePluginPluginEditor.h"

#include "lookandfeel/Palette.h"

// Item ids start at 1, so defaultId counts from one: block size 4 picks "512". The attachment is
// created last, once the items exist, and then selects the item that matches the parameter's
// current value, so the saved value replaces the default.
void SorvanePluginAudioProcessorEditor::setUpSelector (juce::ComboBox& box, juce::Label& label, const juce::String& labelText, const juce::StringArray& items, int defaultId, const juce::String& parameterId, std::unique_ptr<juce::AudioProcessorValueTreeState::ComboBoxAttachment>& attachment)
{
    box.addItemList (items, 1);
    box.setSelectedId (defaultId, juce::dontSendNotification);
    box.setColour (juce::ComboBox::backgroundColourId, juce::Colours::transparentBlack);
    box.setColour (juce::ComboBox::textColourId, juce::Colours::white);

    // The averaging box alone keeps the arrow colour its look and feel gives it.
    if (&box != &averagingBox)
        box.setColour (juce::ComboBox::arrowColourId, juce::Colours::white);

    box.setJustificationType (juce::Justification::centred);
    // The destructor sets this back to nullptr for each of the ten selectors built here.
    box.setLookAndFeel (&lookAndFeel);
    addChildComponent (box);
    attachment = std::make_unique<juce::AudioProcessorValueTreeState::ComboBoxAttachment> (valueTreeState, parameterId, box);

    label.setText (labelText, juce::dontSendNotification);
    label.setFont (juce::Font (11.0f));
    label.setColour (juce::Label::textColourId, juce::Colours::white);
    label.setJustificationType (juce::Justification::centred);
    addChildComponent (label);
}

void SorvanePluginAudioProcessorEditor::createSettingsPage()
{
    // Both smoothers share this list; peak defaults to id 9 ("0.80") and RMS to id 8 ("0.75").
    const juce::StringArray smoothers { "0.20", "0.30", "0.40", "0.50", "0.60", "0.65", "0.70", "0.75", "0.80", "0.85", "0.90", "1.00" };

    setUpSelector (blockSizeBox, blockSizeLabel, "Block Size", { "64", "128", "256", "512", "1024", "2048", "4096" }, 4, "block_size", blockSizeAttachment);
    setUpSelector (overlapBox, overlapLabel, "Overlap", { "16", "32", "64", "128", "256", "512", "1024", "2048" }, 5, "overlap", overlapAttachment);
    setUpSelector (peakSmootherBox, peakSmoothLabel, "Peak Smooth", smoothers, 9, "peak_smoother", peakSmootherAttachment);
    setUpSelector (rmsSmootherBox, rmsSmoothLabel, "RMS Smooth", smoothers, 8, "rms_smoother", rmsSmootherAttachment);
    setUpSelector (limiterReleaseBox, releaseGainLabel, "Release-Gain", { "50 ms", "65 ms", "100 ms", "125 ms", "150 ms", "175 ms", "225 ms", "280 ms", "335 ms", "390 ms", "450 ms", "500 ms" }, 5, "limiter_release", limiterReleaseAttachment);
    setUpSelector (fftSizeBox, fftSizeLabel, "FFT Size", { "1024", "2048", "4096", "8192", "16384" }, 1, "fft_size", fftSizeAttachment);
    setUpSelector (windowBox, windowLabel, "Window", { "Rectangular", "Triangular", "Hann", "Hamming", "Blackman", "Blackman-Harris", "Flat Top", "Kaiser" }, 3, "window_type", windowAttachment);
    setUpSelector (averagingBox, averageLabel, "Average", { "0.02", "0.1", "0.2", "0.3", "0.5", "0.7", "0.9", "1.0" }, 2, "fft_averaging", averagingAttachment);
    setUpSelector (attackBox, attackFftLabel, "Attack-FFT", { "1ms", "10ms", "20ms", "30ms", "40ms", "50ms", "75ms", "100ms" }, 2, "fft_attack", attackAttachment);
    setUpSelector (releaseBox, releaseFftLabel, "Release-FFT", { "10ms", "50ms", "100ms", "150ms", "200ms", "250ms", "300ms", "350ms", "400ms", "450ms", "500ms" }, 2, "fft_release", releaseAttachment);

    for (auto* label : { &peakDetectionLabel, &rmsDetectionLabel })
    {
        label->setText (label == &peakDetectionLabel ? "Peak Detection" : "RMS Detection", juce::dontSendNotification);
        label->setFont (juce::Font (11.0f));
        label->setColour (juce::Label::textColourId, juce::Colours::white);
        label->setJustificationType (juce::Justification::centred);
        addChildComponent (label);
    }

    autoGainLabel.setText ("Auto Gain", juce::dontSendNotification);

    for (auto* label : { &autoGainLabel, &presetsLabel, &vectorscopesLabel, &fftGroupLabel })
    {
        label->setFont (juce::Font (14.0f).boldened());
        label->setColour (juce::Label::textColourId, juce::Colours::white);
        label->setJustificationType (juce::Justification::left);
        addChildComponent (label);
    }

    // The analyser has no listener of its own for its size and window: the
    // selectors tell it, now with the saved items and then on every change.
    fftSizeBox.onChange = [this]
    { spectrum.setFftSize (fftSizeBox.getText().getIntValue()); };
    // The size is parsed from the item text, so "8192" gives 8192; the window is passed as the
    // zero-based index, id minus one, so Hann (id 3) gives 2.
    windowBox.onChange = [this]
    { spectrum.setWindowType (windowBox.getSelectedId() - 1); };
    fftSizeBox.onChange();
    windowBox.onChange();

    // Group 2 keeps the presets apart from the view buttons (group 1) and the Peak/RMS pair (group
    // 3), so choosing one never turns off a button of the other kinds. Clicks reach buttonClicked,
    // which loads the preset at the same index in presetButtons.
    for (auto* button : { &corbishPresetButton, &naturalPresetButton, &tbdAPresetButton, &tbdBPresetButton })
    {
        button->setRadioGroupId (2);
        button->setColour (juce::TextButton::buttonColourId, juce::Colours::transparentBlack);
        button->setColour (juce::TextButton::textColourOffId, juce::Colours::white);
        button->setColour (juce::TextButton::textColourOnId, Palette::magenta);
        button->setLookAndFeel (&lookAndFeel);
        button->addListener (this);
        addChildComponent (button);
    }

    // Set without notification, so the onClick handlers below do not run here.
    peakButton.setToggleState (true, juce::dontSendNotification);
    rmsButton.setToggleState (false, juce::dontSendNotification);

    // These also report to buttonClicked, which returns at once for them; their work is done by
    // onClick.
    for (auto* button : { &peakButton, &rmsButton })
    {
        button->setRadioGroupId (3);
        button->addListener (this);
    }

    peakButton.onClick = [this]
    { setAutoGain (false); };
    rmsButton.onClick = [this]
    { setAutoGain (true); };
}

// Sets the same flag on the three sound-field views; the spectrum analyser is left alone. True
// comes from the RMS button, false from Peak.
void SorvanePluginAudioProcessorEditor::setAutoGain (bool shouldScaleByRms)
{
    vectorscopeContainer.scope.autoGain = shouldScaleByRms;
    polarSampleContainer.polarSample.autoGain = shouldScaleByRms;
    polarLevelContainer.polarLevel.autoGain = shouldScaleByRms;
}

// Presets::apply writes the values into the parameter tree; the attached controls then follow
// their parameters.
void SorvanePluginAudioProcessorEditor::loadPreset (const Presets::PresetValues& preset)
{
    Presets::apply (preset, valueTreeState);
}
