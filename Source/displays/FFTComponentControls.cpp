/*
 * Builds and lays out the analyser's controls. Each channel gets a pill toggle that repaints
 * through buttonClicked. A combo box with item ids 1 to 5 maps to the floors in rangeFloors.
 * resized scales the row of controls from the 340 x 250 base.
 */
#include "FFTComponent.h"

#include "SpectrumChannels.h"

namespace
{
constexpr std::array<float, 5> rangeFloors { -20.0f, -40.0f, -60.0f, -80.0f, -100.0f };
}

void FFTComponent::setUpControls()
{
    for (std::size_t channel = 0; channel < channelButtons.size(); ++channel)
    {
        auto& button = channelButtons[channel];
        button.setButtonText (SpectrumChannels::all[channel].name);
        PillButtonLookAndFeel::styleToggle (button);
        button.setLookAndFeel (&pillLookAndFeel);
        button.addListener (this);
        addAndMakeVisible (button);
    }

    for (std::size_t i = 0; i < rangeFloors.size(); ++i)
        rangeBox.addItem (juce::String ((int) rangeFloors[i]) + " dB", (int) i + 1);

    // Id 5 is the -100 dB item. With no notification, floorDb keeps its initial value until the
    // user picks a floor.
    rangeBox.setSelectedId ((int) rangeFloors.size(), juce::dontSendNotification);
    rangeBox.setColour (juce::ComboBox::backgroundColourId, juce::Colours::transparentBlack);
    // The item text is made invisible, so only the white arrow shows.
    rangeBox.setColour (juce::ComboBox::textColourId, juce::Colours::transparentBlack);
    rangeBox.setColour (juce::ComboBox::arrowColourId, juce::Colours::white);
    rangeBox.setJustificationType (juce::Justification::centred);
    rangeBox.setLookAndFeel (&arrowLookAndFeel);
    rangeBox.onChange = [this]
    {
        const auto index = rangeBox.getSelectedId() - 1;
        // Ids outside 1 to 5, such as 0 when nothing is selected, leave floorDb unchanged but
        // still repaint.
        if (index >= 0 && index < (int) rangeFloors.size())
            floorDb = rangeFloors[(std::size_t) index];
        repaint();
    };
    addAndMakeVisible (rangeBox);
}

void FFTComponent::resized()
{
    // The controls grow at half the rate of the component, from 340 x 250 on.
    const auto width = (float) getWidth(), height = (float) getHeight();
    // Example at 680 x 500: b = 2 and c = 1.5, giving rowHeight 27, wide 60, narrow 30, gap 7 and
    // y = 7 - 10 + 3 = 0. At the base size, y = 3.
    const auto b = juce::jmax (1.0f, juce::jmin (width / 340.0f, height / 250.0f));
    const auto c = (b - 1.0f) * 0.5f + 1.0f;

    const auto rowHeight = (int) (18.0f * c), wide = (int) (40.0f * c), narrow = (int) (20.0f * c), gap = (int) (5.0f * c);
    const auto y = (int) ((float) gap - 5.0f * b + 3.0f);

    rangeBox.setBounds ((int) (65.0f * c - 35.0f * b), y, wide / 2, rowHeight);

    auto& stereoButton = channelButtons[SpectrumAnalysis::stereo];
    auto& leftButton = channelButtons[SpectrumAnalysis::left];
    stereoButton.setBounds ((int) (65.0f * c - 15.0f * b + 2.0f), y, wide, rowHeight);
    leftButton.setBounds (stereoButton.getRight() + gap, y, narrow, rowHeight);
    channelButtons[SpectrumAnalysis::right].setBounds (leftButton.getRight() + gap, y, narrow, rowHeight);

    auto& sideButton = channelButtons[SpectrumAnalysis::side];
    // At 340 wide this is 340 - 10 - 5 + 5 - 40 = 290, so the Side button's right edge sits at
    // 330.
    sideButton.setBounds ((int) (width - 10.0f * c - 5.0f + 5.0f * b - (float) wide), y, wide, rowHeight);
    channelButtons[SpectrumAnalysis::mid].setBounds (sideButton.getX() - gap - wide, y, wide, rowHeight);
}
