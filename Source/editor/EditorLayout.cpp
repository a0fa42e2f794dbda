/*
 * Places the editor's controls for the window's current size. resized() sends any size up to 763 x
 * 652, other than the minimum itself, back to the minimum. Any other size is saved and reduced to
 * a growth factor g, 0 at 760 x 650 and about 1 at 1100 x 800. The place...() helpers grow knobs,
 * meters and views by g, then fonts are rescaled and the backdrop is cut for the polar views. The
 * minimum size gets placeCompactLayout()'s fixed coordinates instead, and a command-click toggles
 * between the minimum and the large size.
 */
#include "SorvanePluginPluginEditor.h"

#include "WindowSize.h"

#include <cmath>

namespace
{
// Truncates toward zero rather than rounding: i (19.9) is 19 and i (-2.7) is -2.
int i (float x)
{
    return static_cast<int> (x);
}

/** How far the window has grown from the smallest size towards the large
    one (1100 x 800): 0 at 760 x 650, 1 at 1100 x 800, more beyond. */
float growthOf (int width, int height)
{
    // The weights are 760 / 1410 and 650 / 1410, the smallest size's sides over their sum, so g is
    // about 1 where both sides reach the large size. At 930 x 725 both ratios are 0.5 and g is
    // 0.5. Each axis counts from 0 up only, so a window narrower than 760 grows with its height
    // alone.
    const auto sx = juce::jmax (0.0f, (float) (width - 760) / 340.0f);
    const auto sy = juce::jmax (0.0f, (float) (height - 650) / 150.0f);
    return 0.53900707f * sx + 0.4609929f * sy;
}

float fontScaleOf (int width, int height)
{
    // The smaller of the two ratios to 760 x 650, held within 0.8 to 1.5: at 1100 x 800 it is 800
    // / 650, about 1.23.
    return juce::jlimit (0.8f, 1.5f, juce::jmin ((float) width / 760.0f, (float) height / 650.0f));
}

void setFontIfChanged (juce::Label& label, const juce::Font& font)
{
    // Sets the font only when it differs, so a layout at an unchanged size leaves each label as it
    // is.
    if (label.getFont() != font)
        label.setFont (font);
}
}

void SorvanePluginAudioProcessorEditor::resized()
{
    const auto w = getWidth(), h = getHeight();

    // Near the smallest size the window snaps back to it.
    if (w <= 763 && h <= 652 && ! (w == minimumWidth && h == minimumHeight))
    {
        // Sizes below the minimum land here too; resetUIState() sets the minimum, so such a size
        // is never saved.
        resetUIState();
        return;
    }

    // Saved before anything is placed, so the stored size is the one this run lays out.
    WindowSize::save (valueTreeState, w, h);

    // One g for every helper, so knobs, meters and views grow together.
    const auto g = growthOf (w, h);
    titleLabel.setBounds (20, 35, w - 40, 40);
    placeViewButtons();
    placeHeaders();
    placeTopControls (g);
    placeBottomControls (g);
    placeMeters (g);
    placeAnalysisAreas (g);
    // (w - 760) / 2 centres the settings columns' 760-pixel design: 170 at a width of 1100.
    placeSettingsPage ((w - 760) / 2, g);
    placeInformationPage (g);
    applyFonts();
    // Last, because it cuts the backdrop to where placeAnalysisAreas() has just put the polar
    // views.
    handOutBackdrop();
}

void SorvanePluginAudioProcessorEditor::resetUIState()
{
    // Straight to the smallest size: its full layout run also saves it.
    setSize (minimumWidth, minimumHeight);
    // Placed after setSize(), so these fixed coordinates replace any that the resize itself laid
    // out.
    placeCompactLayout();
    repaint();
}

void SorvanePluginAudioProcessorEditor::mouseDown (const juce::MouseEvent& e)
{
    if (! e.mods.isCommandDown())
        return;

    // At the large size a command-click goes back to the minimum; from any other size it goes to
    // the large one.
    if (getWidth() == largeWidth && getHeight() == largeHeight)
    {
        setSize (minimumWidth, minimumHeight);
        // The full layout runs at the minimum size first, and resetUIState() then lays the compact
        // coordinates over it.
        resized();
        resetUIState();
    }
    else
    {
        setSize (largeWidth, largeHeight);
        resized();
    }
}

void SorvanePluginAudioProcessorEditor::placeCompactLayout()
{
    // A channel's peak meter, RMS meter and peak value share one rectangle, drawn over one
    // another.
    for (auto* meter : { &inputPeakMeterL, &inputRmsMeterL, &inputPeakValueL })
        meter->setBounds (30, 180, 30, 223);
    for (auto* meter : { &inputPeakMeterR, &inputRmsMeterR, &inputPeakValueR })
        meter->setBounds (75, 180, 30, 223);
    for (auto* meter : { &outputPeakMeterL, &outputRmsMeterL, &outputPeakValueL })
        meter->setBounds (655, 180, 30, 223);
    for (auto* meter : { &outputPeakMeterR, &outputRmsMeterR, &outputPeakValueR })
        meter->setBounds (700, 180, 30, 223);

    // Each scale sits between its channel pair, overlapping both meters' columns.
    inputMeterScale.setBounds (47, 180, 30, 223);
    outputMeterScale.setBounds (672, 180, 30, 223);
    inputLevelTextL.setBounds (28, 398, 30, 20);
    inputLevelTextR.setBounds (73, 398, 30, 20);
    outputLevelTextL.setBounds (653, 400, 30, 20);
    outputLevelTextR.setBounds (698, 400, 30, 20);

    // Knob, its bounds, caption, caption bounds; a knob pointer may be null, and then only its
    // caption is placed.
    const std::tuple<std::unique_ptr<SliderKnob>&, juce::Rectangle<int>, juce::Label&, juce::Rectangle<int>> knobs[] {
        { inputKnob, { 30, 56, 80, 80 }, inputCaption, { 50, 100, 80, 110 } },
        { outputKnob, { 655, 56, 80, 80 }, outputCaption, { 667, 138, 110, 30 } },
        { feedbackKnob, { 140, 465, 100, 100 }, feedbackCaption, { 155, 530, 100, 100 } },
        { wetDryKnob, { 330, 465, 100, 100 }, wetDryCaption, { 350, 530, 100, 100 } },
        { boostKnob, { 520, 465, 100, 100 }, boostCaption, { 550, 530, 100, 100 } },
        { cutoffKnob, { 55, 530, 80, 80 }, cutoffCaption, { 70, 580, 80, 80 } },
        { focusKnob, { 245, 530, 80, 80 }, focusCaption, { 260, 580, 80, 80 } },
        { widthKnob, { 435, 530, 80, 80 }, widthCaption, { 450, 580, 80, 80 } },
        { highShelfKnob, { 625, 530, 80, 80 }, highShelfCaption, { 630, 580, 80, 80 } },
    };

    for (const auto& [knob, bounds, caption, captionBounds] : knobs)
    {
        if (knob != nullptr)
            knob->slider.setBounds (bounds);
        caption.setBounds (captionBounds);
    }

    // The information page keeps clear of the meters where they now are.
    placeInformationPage (0.0f);

    // The same for the toggles, whose buttons may likewise be null.
    const std::tuple<std::unique_ptr<CheckBox>&, juce::Rectangle<int>, juce::Label&, juce::Rectangle<int>> toggles[] {
        { regulateToggle, { 30, 25, 110, 30 }, regulateCaption, { 60, 25, 110, 30 } },
        { bypassToggle, { 655, 25, 110, 30 }, bypassCaption, { 690, 25, 110, 30 } },
        { approachToggle, { 55, 475, 110, 30 }, approachCaption, { 80, 475, 110, 30 } },
        { enableFcToggle, { 625, 475, 110, 30 }, fcEnableCaption, { 650, 475, 110, 30 } },
    };

    for (const auto& [toggle, bounds, caption, captionBounds] : toggles)
    {
        if (toggle != nullptr)
            toggle->button.setBounds (bounds);
        caption.setBounds (captionBounds);
    }
}

void SorvanePluginAudioProcessorEditor::placeViewButtons()
{
    const auto w = getWidth();
    const juce::Font font (12.0f);
    const auto f = font.getStringWidth ("FFT"), t = font.getStringWidth ("Settings"), n = font.getStringWidth ("Info");
    // Each view button is 60 % of a fifth of (width - 60), plus 4. The integer division comes
    // first: at 760, 700 / 5 = 140, then 84, then 88.
    const auto v = static_cast<int> (((w - 60) / 5) * 0.6 + 4.0);
    // The row is 3 v + f + t + n + 140 wide: three v-wide buttons 10 apart, a 10-pixel gap, then
    // three text buttons 30 wider than their words, 10 apart. x0 centres it.
    const auto x0 = (w - f - t - n - 3 * v - 140) / 2;
    const auto x1 = x0 + 3 * v + 30;

    lissajousButton.setBounds (x0, 80, v, 28);
    polarSampleButton.setBounds (x0 + v + 10, 80, v, 28);
    polarLevelButton.setBounds (x0 + 2 * v + 20, 80, v, 28);
    spectrumButton.setBounds (x1, 80, f + 30, 28);
    settingsButton.setBounds (x1 + f + 40, 80, t + 30, 28);
    infoButton.setBounds (x1 + f + t + 80, 80, n + 30, 28);
}

void SorvanePluginAudioProcessorEditor::placeHeaders()
{
    // Headers scale with height only: at 800 high fy is about 1.23, giving 246 x 24 centred at y
    // 125. Every header gets the same rectangle.
    const auto fy = (float) getHeight() / 650.0f;
    const auto width = i (200.0f * fy);

    for (auto* header : headers())
        header->setBounds ((getWidth() - width) / 2, 125, width, i (fy * 20.0f));
}

void SorvanePluginAudioProcessorEditor::placeTopControls (float g)
{
    const auto w = getWidth();
    // m is 0 at the smallest size and 20 at the large one, growing the knobs from 80 to 100 square
    // and pushing their captions down by as much.
    const auto m = i (20.0f * g);

    // The output knob and bypass toggle keep to the right edge: at 760 wide with g 0 the knob sits
    // at x 665.
    if (outputKnob != nullptr)
        outputKnob->slider.setBounds (w - m - i (2.0f * g) - 95, 56, m + 80, m + 80);
    outputCaption.setBounds (i (5.0f * g) + w - m - 84, m + 138, 110, 30);

    if (inputKnob != nullptr)
        inputKnob->slider.setBounds (30, 56, m + 80, m + 80);
    inputCaption.setBounds (i (5.0f * g) + 50, m + 139, 110, 30);

    if (bypassToggle != nullptr)
        bypassToggle->button.setBounds (w - 105, 25, 110, 30);
    bypassCaption.setBounds (w - 80, 25, 110, 30);

    if (regulateToggle != nullptr)
        regulateToggle->button.setBounds (30, 25, 110, 30);
    regulateCaption.setBounds (60, 25, 110, 30);
}

void SorvanePluginAudioProcessorEditor::placeBottomControls (float g)
{
    const auto w = getWidth(), h = getHeight();
    // p is integer division clamped to 0 or 1, and pow (p, 1.7) leaves 0 and 1 unchanged. So the
    // bottom row makes a single 50-pixel jump once the height reaches 700. u, 90 or 40, is how far
    // above the bottom edge the knobs end and the captions start.
    const auto p = juce::jlimit (0, 1, (h - 650) / 50);
    const auto lift = i (50.0f * std::pow ((float) p, 1.7f));
    const auto u = 90 - lift;
    // c centres the 760-pixel row in wider windows and is 0 otherwise.
    const auto c = w > 760 ? (w - 760) / 2 : 0;
    const auto big = i (20.0f * g) + 100, small = i (20.0f * g) + 80;

    const std::tuple<std::unique_ptr<SliderKnob>&, int, int, juce::Label&, int> knobs[] {
        { feedbackKnob, big, 140, feedbackCaption, 155 - i (5.0f * g) },
        { wetDryKnob, big, 330, wetDryCaption, 350 - i (3.0f * g) },
        { boostKnob, big, 520, boostCaption, 545 + i (2.0f * g) },
        { cutoffKnob, small, 55, cutoffCaption, 70 - i (3.0f * g) },
        { focusKnob, small, 245, focusCaption, 260 },
        { widthKnob, small, 435, widthCaption, 450 },
        { highShelfKnob, small, 625, highShelfCaption, 635 - i (10.0f * g) },
    };

    for (const auto& [knob, size, x, caption, captionX] : knobs)
    {
        if (knob != nullptr)
            knob->slider.setBounds (c - i (10.0f * g) + x, h - u - size, size, size);
        caption.setBounds (c + captionX, h - u, 110, 20);
    }

    // The toggles drop by the same 50 as the knobs and rise by 20 g: at 650 high with g 0 they sit
    // at y 455.
    const auto y = h + lift - i (20.0f * g) - 195;

    if (approachToggle != nullptr)
        approachToggle->button.setBounds (c + 53, y, 110, 30);
    approachCaption.setBounds (c + i (5.0f * g) + 83, y, 80, 30);

    if (enableFcToggle != nullptr)
        enableFcToggle->button.setBounds (c + 625, y, 110, 30);
    fcEnableCaption.setBounds (c + i (5.0f * g) + 653, y, 80, 30);
}

void SorvanePluginAudioProcessorEditor::placeMeters (float g)
{
    const auto w = getWidth(), hWindow = getHeight();
    const auto e = (float) (w - 760);
    // Both q and r start at 0, and r reaches 1 about 136 pixels past 760. At 760 x 650 the meters
    // therefore stand at y 180, 223 high, as in the compact layout.
    const auto q = juce::jmax (0.0f, e / 340.0f);
    const auto r = juce::jmax (0.0f, 1.4f * e / 190.0f);
    // 15 q truncates to 12 at q 0.84, so the cap continues the curve rather than stepping.
    const auto shift = q > 0.84f ? 12 : i (15.0f * q);
    const auto a = juce::jmin (r, 1.0f);
    // With a at 1, the bars end 25 pixels above the window's bottom edge whatever g is: they start
    // at 195 + 15 g and are hWindow - 220 - 15 g tall.
    const auto ext = i ((float) (hWindow - 443) * a);
    const auto y = 180 + i (15.0f * a) + i (15.0f * g);
    const auto h = 223 + ext - i (15.0f * g);
    const auto g5 = i (5.0f * g);

    // The output pair moves left by twice the shift and the input pair right by one shift; each
    // right bar also moves out by 5 g.
    const juce::Rectangle<int> outputR { g5 + w - 2 * shift - 50, y, 30, h }, outputL { w - 2 * shift - 95, y, 30, h };
    const juce::Rectangle<int> inputR { g5 + shift + 77, y, 30, h }, inputL { shift + 30, y, 30, h };

    for (auto* meter : { &outputPeakMeterR, &outputRmsMeterR, &outputPeakValueR })
        meter->setBounds (outputR);
    for (auto* meter : { &outputPeakMeterL, &outputRmsMeterL, &outputPeakValueL })
        meter->setBounds (outputL);
    for (auto* meter : { &inputPeakMeterR, &inputRmsMeterR, &inputPeakValueR })
        meter->setBounds (inputR);
    for (auto* meter : { &inputPeakMeterL, &inputRmsMeterL, &inputPeakValueL })
        meter->setBounds (inputL);

    outputMeterScale.setBounds (g5 + w - 2 * shift - 69, y, 20, h);
    // As wide as the output scale, so that "-12" is not cut; its right
    // edge, where the marks align, stays in place.
    inputMeterScale.setBounds (g5 + shift + 56, y, 20, h);

    // Each level readout is 30 x 20, just under its bar and 2 pixels to its left.
    const auto under = [h] (juce::Rectangle<int> bar)
    { return juce::Rectangle<int> { bar.getX() - 2, bar.getY() + h, 30, 20 }; };
    inputLevelTextL.setBounds (under (inputL));
    inputLevelTextR.setBounds (under (inputR));
    outputLevelTextL.setBounds (under (outputL));
    outputLevelTextR.setBounds (under (outputR));
}

void SorvanePluginAudioProcessorEditor::placeAnalysisAreas (float g)
{
    const auto w = getWidth();
    // fx and fy are the width and height over the smallest size's; there d is 0 and k is 1.
    const auto fx = (float) w / 760.0f, fy = (float) getHeight() / 650.0f;
    const auto d = fx - 1.0f;
    const auto k = 1.0f - 0.2f * d;
    // w0 is the scope's 223 plus gaps of 10 and 40, each scaled by width: 273 at 760 wide.
    const auto w0 = i (223.0f * fx) + i (10.0f * fx) + i (40.0f * fx);
    // At 760 x 650, cx is 24 + (760 - 273) / 2 = 267, y is 165 and the height is 283.
    const auto cx = i (24.0f * k + (float) ((w - w0) / 2));
    const auto j = i (30.0f * g), j15 = i (15.0f * g);
    const auto y = i (165.0f * fy - (float) j);
    const auto height = i (60.0f * fy + (float) (i (223.0f * fx) + j));

    // At the smallest size this is x 267, 273 wide; the container then sets its own width to its
    // height less 10, which there is also 273.
    vectorscopeContainer.setBounds (i (20.0f * d + (float) (cx - j15)), y, w0 + j, height);

    // Both polar views share one rectangle, 100 pixels left of the scope at the smallest size: x
    // 167.
    const auto polarX = i (-100.0f * k - 110.0f * d + (float) (cx - j));
    polarSampleContainer.setBounds (polarX, y, w0 + j, height);
    polarLevelContainer.setBounds (polarX, y, w0 + j, height);

    // At 760 x 650 the spectrum is at x 127, y 150, and 493 x 303.
    spectrum.setBounds (i (-140.0f * k - 140.0f * d + (float) (cx - j)),
                        i (135.0f * fy + 15.0f - (float) j),
                        i (220.0f * fx + (float) (w0 + j)),
                        i (60.0f * fy + (float) (i (223.0f * fx) + 20 + j)));
}

void SorvanePluginAudioProcessorEditor::placeSettingsPage (int b, float g)
{
    // Stacks a column's components 50 pixels apart from firstY, each the same size.
    const auto place = [] (std::initializer_list<juce::Component*> column, int x, int firstY, int width, int height)
    {
        auto y = firstY;
        for (auto* component : column)
        {
            component->setBounds (x, y, width, height);
            y += 50;
        }
    };

    versionLabel.setBounds (b + 130, 405, 180, 20);
    makerLabel.setBounds (b + 130, 420, 720, 20);
    vstNoticeLabel.setBounds (b + 130, 435, 720, 20);
    asioNoticeLabel.setBounds (b + 130, 450, 720, 20);

    presetsLabel.setBounds (b - i (3.0f * g) + 160, 153, 100, 20);
    // Preset buttons at y 190, 240, 290 and 340; each label column starts at 170, 20 above its
    // boxes.
    place ({ &corbishPresetButton, &naturalPresetButton, &tbdAPresetButton, &tbdBPresetButton }, b + 139, 190, 100, 28);

    vectorscopesLabel.setBounds (b - i (3.0f * g) + 277, 153, 100, 20);
    place ({ &peakDetectionLabel, &rmsDetectionLabel }, b + 272, 170, 100, 20);
    place ({ &peakButton, &rmsButton }, b + 272, 190, 100, 28);

    fftGroupLabel.setBounds (b - i (g) + 430, 153, 100, 20);
    place ({ &fftSizeLabel, &windowLabel, &averageLabel, &attackFftLabel, &releaseFftLabel }, b + 398, 170, 100, 20);
    place ({ &fftSizeBox, &windowBox, &averagingBox }, b + 400, 190, 100, 28);
    // Continues the three boxes above at 340 and 390, under the fourth and fifth labels at 320 and
    // 370.
    place ({ &attackBox, &releaseBox }, b + 398, 340, 100, 28);

    autoGainLabel.setBounds (b - i (5.0f * g) + 540, 153, 100, 20);
    place ({ &blockSizeLabel, &overlapLabel, &peakSmoothLabel, &rmsSmoothLabel, &releaseGainLabel }, b + 525, 170, 100, 20);
    place ({ &blockSizeBox, &overlapBox, &peakSmootherBox, &rmsSmootherBox, &limiterReleaseBox }, b + 525, 190, 100, 28);
}

void SorvanePluginAudioProcessorEditor::applyFonts()
{
    // One scale for all text, so captions, headers and look-and-feel fonts stay in proportion.
    const auto s = fontScaleOf (getWidth(), getHeight());
    const auto scaled = [s] (float base)
    { return juce::Font (base * s); };

    setFontIfChanged (titleLabel, scaled (fontHeights.title));
    setFontIfChanged (promoLabel1, scaled (fontHeights.promoLarge));

    for (auto* label : { &infoText2, &promoLabel3 })
        setFontIfChanged (*label, scaled (fontHeights.heading));

    for (auto* label : { &feedbackCaption, &wetDryCaption, &boostCaption, &cutoffCaption, &focusCaption, &widthCaption, &highShelfCaption, &approachCaption, &fcEnableCaption, &regulateCaption, &bypassCaption, &inputCaption, &outputCaption, &infoText1, &infoText3, &infoText4, &infoText5, &promoLabel2 })
        setFontIfChanged (*label, scaled (fontHeights.text));

    for (auto* header : headers())
        setFontIfChanged (*header, scaled (fontHeights.text));

    // The settings page keeps its rows 20 pixels apart at every size; past
    // 115 % its headings would run into the labels below them.
    const auto settingsScale = juce::jmin (s, 1.15f);

    for (auto* label : { &presetsLabel, &vectorscopesLabel, &fftGroupLabel, &autoGainLabel, &peakSmoothLabel, &rmsSmoothLabel, &releaseGainLabel })
        setFontIfChanged (*label, juce::Font (fontHeights.text * settingsScale));

    for (auto* label : { &peakDetectionLabel, &rmsDetectionLabel, &fftSizeLabel, &windowLabel, &averageLabel, &blockSizeLabel, &overlapLabel, &attackFftLabel, &releaseFftLabel })
        setFontIfChanged (*label, juce::Font (fontHeights.small * settingsScale));

    // The fonts the shared look-and-feel draws with, at the same scale as the labels.
    lookAndFeel.textButtonFont = scaled (12.0f);
    lookAndFeel.secondaryFont = scaled (12.0f);
    lookAndFeel.readoutFont = scaled (12.0f);
    lookAndFeel.scaleFont = scaled (10.0f);

    // The meter scales, peak values, level texts and FFT timing labels draw through this
    // look-and-feel and its scaled fonts.
    for (auto* component : std::initializer_list<juce::Component*> { &inputMeterScale, &outputMeterScale, &attackFftLabel, &releaseFftLabel, &inputLevelTextL, &inputLevelTextR, &outputLevelTextL, &outputLevelTextR, &inputPeakValueL, &inputPeakValueR, &outputPeakValueL, &outputPeakValueR })
        component->setLookAndFeel (&lookAndFeel);
}
