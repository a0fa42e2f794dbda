/*
 * Switches the editor among six views: four analysis displays, the settings page and the
 * information page. viewButtons and headers list their members in View order, so index i of each,
 * and of the id lists in restoreInitialView and createViewButtons, names the same view.
 * restoreInitialView picks the view from the saved button parameters at construction,
 * buttonClicked routes later clicks either to a preset or to showView, and showView hides every
 * page component, enables only the chosen analyser and shows the chosen view with its header.
 */
#include "SorvanePluginPluginEditor.h"

std::array<juce::TextButton*, SorvanePluginAudioProcessorEditor::numViews> SorvanePluginAudioProcessorEditor::viewButtons()
{
    return { &lissajousButton, &polarSampleButton, &polarLevelButton, &spectrumButton, &settingsButton, &infoButton };
}

std::array<juce::Label*, SorvanePluginAudioProcessorEditor::numViews> SorvanePluginAudioProcessorEditor::headers()
{
    return { &soundFieldHeader1, &soundFieldHeader2, &soundFieldHeader3, &fftHeader, &settingsHeader, &infoHeader };
}

// Index i here loads Presets::factoryPresets[i] in buttonClicked, so this order must follow that
// table.
std::array<juce::TextButton*, 4> SorvanePluginAudioProcessorEditor::presetButtons()
{
    return { &corbishPresetButton, &naturalPresetButton, &tbdAPresetButton, &tbdBPresetButton };
}

// The version and notice labels built by createInformationPage are shown with this page, not with
// the information page.
std::vector<juce::Component*> SorvanePluginAudioProcessorEditor::settingsPageComponents()
{
    return { &versionLabel, &makerLabel, &vstNoticeLabel, &asioNoticeLabel, &presetsLabel, &corbishPresetButton, &naturalPresetButton, &tbdAPresetButton, &tbdBPresetButton, &vectorscopesLabel, &peakDetectionLabel, &rmsDetectionLabel, &peakButton, &rmsButton, &fftGroupLabel, &fftSizeBox, &fftSizeLabel, &windowBox, &windowLabel, &averagingBox, &averageLabel, &attackBox, &attackFftLabel, &releaseBox, &releaseFftLabel, &autoGainLabel, &blockSizeBox, &blockSizeLabel, &overlapBox, &overlapLabel, &peakSmootherBox, &peakSmoothLabel, &rmsSmootherBox, &rmsSmoothLabel, &limiterReleaseBox, &releaseGainLabel };
}

std::vector<juce::Component*> SorvanePluginAudioProcessorEditor::informationPageComponents()
{
    std::vector<juce::Component*> components { &promoLabel1, &promoLabel2, &promoLabel3, &infoText1, &infoText2, &infoText3, &infoText4, &infoText5 };

    // Without the manual there is nothing for the links to open.
    if (manualFound)
        components.insert (components.end(), { &iosLink, &androidLink, &productLink, &makerLink });

    return components;
}

// view starts at numViews, meaning none; counting down lets the lowest index win, so with both
// polarSample and spectrum on it ends as polarSampleView. If no parameter is on, every button is
// turned off and showView shows no view and no header.
void SorvanePluginAudioProcessorEditor::restoreInitialView()
{
    const char* ids[] { "lissajousButton", "polarSampleButton", "polarLevelButton", "spectrumButton", "settingsButton", "infoButton" };
    auto view = numViews;

    // The first view whose parameter is on wins; the parameters then say so.
    for (int i = numViews - 1; i >= 0; --i)
        if (valueTreeState.getParameter (ids[i])->getValue() > 0.5f)
            view = static_cast<View> (i);

    const auto buttons = viewButtons();

    // The radio group joins only once a single button is on, so that it
    // cannot turn off the one chosen here.
    for (size_t i = 0; i < buttons.size(); ++i)
    {
        // The notification lets each button's attachment store its new state; buttonClicked does
        // not hear it, since this listener is added only afterwards.
        buttons[i]->setToggleState (static_cast<int> (i) == view, juce::sendNotificationSync);
        buttons[i]->setRadioGroupId (1);
        buttons[i]->addListener (this);
    }

    showView (view);
}

// The Peak and RMS buttons act through their onClick handlers, so nothing more is done for them
// here.
void SorvanePluginAudioProcessorEditor::buttonClicked (juce::Button* button)
{
    if (button == &peakButton || button == &rmsButton)
        return;

    const auto presets = presetButtons();

    for (size_t i = 0; i < presets.size(); ++i)
    {
        if (button == presets[i])
        {
            loadPreset (Presets::factoryPresets[i].values);
            return;
        }
    }

    // A radio group also reports the button it turns off; only the one
    // turned on names the view.
    const auto buttons = viewButtons();

    for (size_t i = 0; i < buttons.size(); ++i)
        if (button == buttons[i] && button->getToggleState())
            showView (static_cast<View> (i));
}

void SorvanePluginAudioProcessorEditor::showView (View view)
{
    for (auto* component : { static_cast<juce::Component*> (&vectorscopeContainer), static_cast<juce::Component*> (&polarSampleContainer), static_cast<juce::Component*> (&polarLevelContainer), static_cast<juce::Component*> (&spectrum) })
        component->setVisible (false);

    for (auto* component : settingsPageComponents())
        component->setVisible (false);

    // The links are hidden on their own because informationPageComponents leaves them out when
    // there is no manual.
    for (auto* component : { &iosLink, &androidLink, &productLink, &makerLink })
        component->setVisible (false);

    for (auto* component : informationPageComponents())
        component->setVisible (false);

    // The settings and information pages leave the last analysis running,
    // so that coming back to it shows its history.
    if (view <= spectrumView)
    {
        vectorscopeContainer.scope.setEnabled (view == lissajousView);
        polarSampleContainer.polarSample.setEnabled (view == polarSampleView);
        polarLevelContainer.polarLevel.setEnabled (view == polarLevelView);
        spectrum.setEnabled (view == spectrumView);
    }

    switch (view)
    {
        case lissajousView:
            vectorscopeContainer.setVisible (true);
            break;
        case polarSampleView:
            polarSampleContainer.setVisible (true);
            break;
        case polarLevelView:
            polarLevelContainer.setVisible (true);
            break;
        case spectrumView:
            spectrum.setVisible (true);
            break;
        case settingsView:
            placeSettingsPage (0, 0.0f);
            for (auto* component : settingsPageComponents())
                component->setVisible (true);
            break;
        case infoView:
            for (auto* component : informationPageComponents())
                component->setVisible (true);
            break;
        case numViews:
            break;
    }

    const auto all = headers();

    // Header i is shown only for view i; numViews matches none and hides them all.
    for (size_t i = 0; i < all.size(); ++i)
        all[i]->setVisible (static_cast<int> (i) == view);

    relayoutWhenLarge();
}

// Above 765 wide or 655 high the layout is redone after a view change, e.g. at 800 by 600; at or
// below both it is left as it stands.
void SorvanePluginAudioProcessorEditor::relayoutWhenLarge()
{
    if (getWidth() > 765 || getHeight() > 655)
        resized();
}
