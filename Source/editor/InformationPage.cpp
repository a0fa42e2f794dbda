/*
 * Builds and places the information page's texts and links, plus the version and notice labels
 * that the settings page shows. createInformationPage runs once from the constructor and adds
 * everything as hidden children with their text and fonts. placeInformationPage sets their bounds
 * for the current width, with g scaling several of the offsets. Whether the links are shown
 * depends on manualFound, which is set here from ManualLocation::find.
 */
#include "SorvanePluginPluginEditor.h"

#include "ManualLocation.h"

void SorvanePluginAudioProcessorEditor::createInformationPage()
{
    const std::pair<juce::Label*, const char*> notices[] {
        { &versionLabel, "Version 0.9.1 16MAY26." },
        { &makerLabel, "Sorvane is made by Kestrin. Copyright 2026 Kestrin. All rights reserved." },
        { &vstNoticeLabel, "VST is a trademark of Steinberg Media Technologies GmbH, Registered in Europe and other countries." },
        { &asioNoticeLabel, "ASIO is a trademark of Steinberg Media Technologies GmbH, Registered in Europe and other countries." },
    };

    for (const auto& [label, text] : notices)
    {
        label->setText (text, juce::dontSendNotification);
        label->setFont (juce::Font (10.0f));
        label->setColour (juce::Label::textColourId, juce::Colours::white);
        label->setJustificationType (juce::Justification::left);
        addChildComponent (label);
    }

    // These paragraphs are drawn by paragraphLookAndFeel, which wraps them by word at the label's
    // width.
    for (auto* label : { &promoLabel1, &promoLabel2, &promoLabel3, &infoText1, &infoText2, &infoText3, &infoText4, &infoText5 })
    {
        label->setLookAndFeel (&paragraphLookAndFeel);
        label->setColour (juce::Label::textColourId, juce::Colours::white.withAlpha ((juce::uint8) 0xA6));
        label->setJustificationType (juce::Justification::topLeft);
        label->setMinimumHorizontalScale (1.0f);
        addChildComponent (label);
    }

    // A default-constructed File stands for no manual, as findFrom returns it when neither folder
    // holds one.
    manualFound = ManualLocation::find() != juce::File();

    // The links got their pages at construction (assigning a URL copies an
    // empty block in a way the framework's memory block does not allow).
    const std::pair<juce::HyperlinkButton*, const char*> links[] {
        { &iosLink, "iOS" },
        { &androidLink, "Android" },
        { &productLink, "LV2 / VST3" },
        { &makerLink, "Kestrin" },
    };

    for (const auto& [link, text] : links)
    {
        link->setButtonText (text);
        // The tooltip shows each link's URL; without a manual ManualLocation::page gave an empty
        // one.
        link->setTooltip (link->getURL().toString (false));
        link->setFont (juce::Font (18.0f), false, juce::Justification::horizontallyCentred);
        link->setColour (juce::HyperlinkButton::textColourId, juce::Colours::lightblue);
        addChildComponent (link);
    }

    const std::pair<juce::Label*, const char*> texts[] {
        { &promoLabel1, "Cross-feed for headphones\n\nSorvane is made by" },
        { &promoLabel2, "Listening on a phone? Prepare your files with sorvane-render:" },
        { &promoLabel3, "Sorvane also runs in your audio software as a plug-in:" },
        { &infoText1, "Headphones give each ear only its own channel. "
                      "Sorvane lets each ear hear the other side too, softer and duller, as from loudspeakers; "
                      "a high shelf keeps it clear, and hard-panned sounds stop pulling at one ear." },
        { &infoText2, "Three places to start:" },
        { &infoText3, " - Feedback: how loud the other channel is in each ear." },
        { &infoText4, " - Cutoff: above this frequency the other channel fades." },
        { &infoText5, " - Views: watch the stereo image and spectrum as you listen." },
    };

    for (const auto& [label, text] : texts)
        label->setText (juce::String::fromUTF8 (text), juce::dontSendNotification);

    // The sizes a layout at the smallest window gives them.
    promoLabel1.setFont (juce::Font (fontHeights.promoLarge));
    promoLabel3.setFont (juce::Font (fontHeights.heading));
    infoText2.setFont (juce::Font (fontHeights.heading));

    for (auto* label : { &promoLabel2, &infoText1, &infoText3, &infoText4, &infoText5 })
        label->setFont (juce::Font (fontHeights.text));
}

// The column width grows with the window but never below 250: at width 760 it is 250, at 1100 it
// is 361. Two columns plus 2 pixels are centred and shifted right by 40 g, so at width 760 and g 0
// the left column starts at 129 and the right at 391.
void SorvanePluginAudioProcessorEditor::placeInformationPage (float g)
{
    const auto w = getWidth();
    // Truncates toward zero, so every scaled position drops its fraction.
    const auto i = [] (float x)
    { return static_cast<int> (x); };
    const auto scaledColumn = i ((float) w / 760.0f * 250.0f);
    const auto cw = scaledColumn > 250 ? scaledColumn : 250;
    const auto x0 = (w - 2 * cw - 2) / 2 + i (40.0f * g);
    const auto xr = x0 + cw + 12;
    const auto a = i (5.0f * g), b = i (20.0f * g);
    // sx is 0 up to width 760 and 1 at 1100, so the promo width stays 380 until then and reaches
    // 760 at width 1440.
    const auto sx = juce::jmax (0.0f, (float) (w - 760) / 340.0f);
    const auto scaledPromo = i (380.0f * sx);
    // Wider than the column only as far as the output meters.
    const auto pw = juce::jmin (scaledPromo > 380 ? scaledPromo : 380, outputPeakMeterL.getX() - 10 - xr);

    // The columns would touch: the left one keeps a gutter before the right.
    const auto leftWidth = cw - 20;
    // With g 0 the offsets a and b are 0, so the three bullet lines sit at y 313, 367 and 421, 54
    // apart.
    const auto y3 = b + 3 * a + 313;
    const auto y4 = y3 + a + 54;
    infoText1.setBounds (x0 + 10, 165, leftWidth, 132);
    infoText2.setBounds (x0 + 10, b + 2 * a + 281, leftWidth, 22);
    infoText3.setBounds (x0 + 10, y3, leftWidth, 66);
    infoText4.setBounds (x0 + 10, y4, leftWidth, 66);
    infoText5.setBounds (x0 + 10, y4 + a + 54, leftWidth, 66);

    promoLabel1.setBounds (xr, 165, pw, 88);
    promoLabel2.setBounds (xr, b + 267, cw, 66);
    makerLink.setBounds (xr, i (14.0f * g) + 223, 140, 44);
    iosLink.setBounds (x0 + cw - 13, b + 313, 100, 22);
    androidLink.setBounds (x0 + cw + 72, b + 313, 100, 22);
    promoLabel3.setBounds (xr, i (24.0f * g) + 347, cw, 44);
    productLink.setBounds (x0 + cw + 17, i (24.0f * g) + 393, 100, 22);
}
