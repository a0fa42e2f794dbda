/*
 * Declares the plug-in window, which is at once a JUCE editor, a timer whose timerCallback fires
 * at a set rate, and a listener that gets clicks through buttonClicked. Controls reach the
 * processor's parameters through the attachments held here: one ComboBoxAttachment per analysis
 * selector and one ButtonAttachment per view button. Moving a control therefore writes its
 * parameter, and a parameter change moves the control. The constructor's work is split into the
 * create, restore, register and attach steps declared below. Layout is split into place helpers
 * plus the font and backdrop steps.
 */
#pragma once

#include "displays/AtomicTextMeter.h"
#include "displays/FFTComponent.h"
#include "displays/HMeterValues.h"
#include "displays/HorizontalMeter.h"
#include "displays/PolarLevelContainer.h"
#include "displays/PolarSampleContainer.h"
#include "displays/VectorscopeContainer.h"
#include "editor/ParagraphLookAndFeel.h"
#include "lookandfeel/CheckBox.h"
#include "lookandfeel/SliderKnob.h"
#include "lookandfeel/ZovOdeLookAndFeel.h"
#include "processor/Presets.h"
#include "processor/SorvanePluginPluginProcessor.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <memory>
#include <vector>

/** The plug-in's window: meters, the cross-mix controls, six views (three
    sound-field views, the spectrum, settings and information) chosen with a
    row of buttons, resizable from 760 x 650 to 1400 x 900. Every setting,
    the size and the chosen view included, lives in the processor's
    parameters, so the window reopens as it was left. Message thread only.
*/
class SorvanePluginAudioProcessorEditor : public juce::AudioProcessorEditor,
                                          public juce::Timer,
                                          public juce::Button::Listener
{
public:
    SorvanePluginAudioProcessorEditor (SorvanePluginAudioProcessor& owner, juce::AudioProcessorValueTreeState& tree);
    ~SorvanePluginAudioProcessorEditor() override;

    void mouseDown (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;
    // Draws nothing above the child components, so whatever they paint stays on top.
    void paintOverChildren (juce::Graphics&) override {}
    void resized() override;
    void buttonClicked (juce::Button* button) override;
    void timerCallback() override;

    void loadPreset (const Presets::PresetValues& preset);

    /** Back to 760 x 650 with the fixed layout the window opens with. */
    void resetUIState();

    static constexpr int minimumWidth = 760, minimumHeight = 650;
    static constexpr int maximumWidth = 1400, maximumHeight = 900;
    static constexpr int largeWidth = 1100, largeHeight = 800;

    /** The views in the order of their buttons. */
    enum View
    {
        lissajousView,
        polarSampleView,
        polarLevelView,
        spectrumView,
        settingsView,
        infoView,
        // numViews is not a view: it counts the entries above and sizes the arrays from headers(),
        // viewButtons() and viewAttachments, one slot per view in this order.
        numViews
    };

private:
    friend struct EditorAccess;

    // Text heights per role; the member holding them is const, so they never change after
    // construction.
    struct FontHeights
    {
        float title = 28.0f, promoLarge = 18.0f, heading = 16.0f, text = 14.0f, small = 12.0f;
    };

    // Construction steps, in the order they run.
    void createMeters();
    void createPictures();
    void restoreWindowSize();
    void registerViews();
    void attachAnalysisControls();
    void createHeaders();
    void createControls();
    void createViewButtons();
    void restoreInitialView();
    void createSettingsPage();
    void createInformationPage();

    // Layout pieces.
    void placeCompactLayout();
    void placeViewButtons();
    void placeHeaders();
    void placeTopControls (float growth);
    void placeBottomControls (float growth);
    void placeMeters (float growth);
    void placeAnalysisAreas (float growth);
    void placeSettingsPage (int offset, float growth);
    void placeInformationPage (float growth);
    void applyFonts();
    void resampleBackdrop();
    void handOutBackdrop();
    juce::Rectangle<int> shownSoundFieldArea() const;

    // View switching.
    void showView (View view);
    void relayoutWhenLarge();
    void setAutoGain (bool shouldScaleByRms);
    std::array<juce::Label*, numViews> headers();
    std::array<juce::TextButton*, numViews> viewButtons();
    // Four slots, matching the four preset buttons declared below.
    std::array<juce::TextButton*, 4> presetButtons();
    std::vector<juce::Component*> settingsPageComponents();
    std::vector<juce::Component*> informationPageComponents();

    // The attachment comes in as a reference to its owning pointer, so the helper can store the
    // new attachment straight into the member it belongs to.
    void setUpSelector (juce::ComboBox& box, juce::Label& label, const juce::String& labelText, const juce::StringArray& items, int defaultId, const juce::String& parameterId, std::unique_ptr<juce::AudioProcessorValueTreeState::ComboBoxAttachment>& attachment);

    // Stored as a reference and not owned: the processor must outlive the editor.
    SorvanePluginAudioProcessor& audioProcessor;
    const FontHeights fontHeights;

    Gui::HorizontalMeter inputPeakMeterL, inputPeakMeterR, outputPeakMeterL, outputPeakMeterR;
    Gui::HorizontalMeter inputRmsMeterL, inputRmsMeterR, outputRmsMeterL, outputRmsMeterR;
    Gui::AtomicTextMeter inputLevelTextL, inputLevelTextR, outputLevelTextL, outputLevelTextR;
    Gui::HorizontalMeter inputPeakValueL, inputPeakValueR, outputPeakValueL, outputPeakValueR;
    Gui::HMeterValues inputMeterScale, outputMeterScale;

    VectorscopeContainer vectorscopeContainer;
    PolarSampleContainer polarSampleContainer;
    PolarLevelContainer polarLevelContainer;
    FFTComponent spectrum;

    juce::Label soundFieldHeader1, soundFieldHeader2, soundFieldHeader3, fftHeader, settingsHeader, infoHeader;

    ParagraphLookAndFeel paragraphLookAndFeel;
    juce::Label versionLabel, makerLabel, vstNoticeLabel, asioNoticeLabel;
    juce::Label promoLabel1, promoLabel2, promoLabel3;
    juce::HyperlinkButton iosLink, androidLink, productLink, makerLink;
    juce::Label infoText1, infoText2, infoText3, infoText4, infoText5;

    juce::Label peakDetectionLabel, rmsDetectionLabel, fftSizeLabel, windowLabel, averageLabel, attackFftLabel, releaseFftLabel,
        autoGainLabel, blockSizeLabel, overlapLabel, peakSmoothLabel, rmsSmoothLabel, releaseGainLabel;

    // Also a reference, so the tree must stay alive for as long as the editor does.
    juce::AudioProcessorValueTreeState& valueTreeState;
    // Created with the editor as its parent component.
    juce::TooltipWindow tooltipWindow { this };
    juce::Label titleLabel;

    juce::TextButton lissajousButton { "Lissajous" }, polarSampleButton { "PolarSample" }, polarLevelButton { "PolarLevel" },
        spectrumButton { "Spectrum" }, settingsButton { "Settings" }, infoButton { "Info" };

    juce::TextButton corbishPresetButton { "Corbish" }, naturalPresetButton { "NATURAL" }, tbdAPresetButton { "TBD-A" }, tbdBPresetButton { "TBD-B" };

    juce::Label presetsLabel { "Presets", "Presets" }, vectorscopesLabel { "Vectorscopes", "Vectorscopes" }, fftGroupLabel { "FFT", "FFT" };

    juce::TextButton peakButton { "PEAK" }, rmsButton { "RMS" };

    juce::ComboBox fftSizeBox, blockSizeBox, overlapBox, windowBox, averagingBox, attackBox, releaseBox, peakSmootherBox, rmsSmootherBox, limiterReleaseBox;

    // These controls are held by pointer, unlike the others, so each stays empty until a
    // construction step creates it.
    std::unique_ptr<SliderKnob> inputKnob, outputKnob, feedbackKnob, wetDryKnob, boostKnob, cutoffKnob, focusKnob;
    std::unique_ptr<CheckBox> approachToggle, enableFcToggle;
    std::unique_ptr<SliderKnob> widthKnob, highShelfKnob;
    std::unique_ptr<CheckBox> bypassToggle, regulateToggle;

    juce::Label regulateCaption, inputCaption, bypassCaption, outputCaption, feedbackCaption, wetDryCaption, boostCaption,
        cutoffCaption, focusCaption, approachCaption, fcEnableCaption, widthCaption, highShelfCaption;

    ZovOdeLookAndFeel lookAndFeel;

    // Declared after the combo boxes, so C++ destroys these first: each attachment is gone before
    // the box it is bound to.
    std::unique_ptr<juce::AudioProcessorValueTreeState::ComboBoxAttachment> fftSizeAttachment, blockSizeAttachment, overlapAttachment,
        windowAttachment, averagingAttachment, attackAttachment, releaseAttachment, peakSmootherAttachment, rmsSmootherAttachment,
        limiterReleaseAttachment;
    // One per view button, in View order; declared after the buttons, so these too are destroyed
    // before the buttons they bind.
    std::array<std::unique_ptr<juce::AudioProcessorValueTreeState::ButtonAttachment>, numViews> viewAttachments;

    juce::Image backgroundImage, backgroundBright, wordmarkImage, wordmarkBright;

    // The brightened backdrop resampled once per window size, so that a
    // child's repaint only copies the pixels behind it.
    juce::Image backdropAtSize;

    bool manualFound = false;

    double startTimeMs = 0.0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SorvanePluginAudioProcessorEditor)
};
