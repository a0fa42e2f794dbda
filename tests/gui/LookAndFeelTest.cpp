/*
 * Tests of the look and feel that call its methods directly on bare components, with no window on
 * screen: the fonts it keeps, where its popup menus are parented, and how combo-box text is
 * placed.
 */
#include "lookandfeel/ZovOdeLookAndFeel.h"

#include <gtest/gtest.h>

TEST (ZovOdeLookAndFeel, ButtonTextUsesItsOwnFontWhateverTheHeight)
{
    ZovOdeLookAndFeel lookAndFeel;
    // All four fonts start at 14 pixels.
    EXPECT_EQ (lookAndFeel.textButtonFont.getHeight(), 14.0f);
    EXPECT_EQ (lookAndFeel.secondaryFont.getHeight(), 14.0f);
    EXPECT_EQ (lookAndFeel.readoutFont.getHeight(), 14.0f);
    EXPECT_EQ (lookAndFeel.scaleFont.getHeight(), 14.0f);

    // The member is replaced, and the font asked for at three heights; the same font coming back
    // each time shows that the height argument is not used.
    lookAndFeel.textButtonFont = juce::Font (21.0f);
    juce::TextButton button;

    for (const auto height : { 10, 28, 80 })
        EXPECT_EQ (lookAndFeel.getTextButtonFont (button, height), juce::Font (21.0f));
}

TEST (ZovOdeLookAndFeel, MenusOpenInsideTheWindow)
{
    ZovOdeLookAndFeel lookAndFeel;
    juce::Component window, panel, target, explicitParent;
    window.addChildComponent (panel);
    panel.addChildComponent (target);

    const juce::PopupMenu::Options none;
    EXPECT_EQ (lookAndFeel.getParentComponentForMenuOptions (none), nullptr);
    // The target sits two levels deep, and the expected parent is the topmost ancestor rather than
    // the direct parent.
    EXPECT_EQ (lookAndFeel.getParentComponentForMenuOptions (none.withTargetComponent (&target)), &window);
    // A parent set explicitly on the options wins over the target's top-level component.
    EXPECT_EQ (lookAndFeel.getParentComponentForMenuOptions (none.withTargetComponent (&target).withParentComponent (&explicitParent)), &explicitParent);
}

TEST (ZovOdeLookAndFeel, ComboBoxMenuKeepsTheFrameworkOptionsAndOpensInTheWindow)
{
    ZovOdeLookAndFeel lookAndFeel;
    juce::Component window;
    juce::ComboBox box;
    juce::Label label;
    window.addChildComponent (box);
    box.setBounds (0, 0, 120, 28);
    label.setBounds (0, 0, 120, 24);

    const auto options = lookAndFeel.getOptionsForComboBoxPopupMenu (box, label);
    EXPECT_EQ (options.getParentComponent(), &window);
    EXPECT_EQ (options.getTargetComponent(), &box);
    // The minimum width follows the box's width of 120, and the item height follows the label's
    // height of 24.
    EXPECT_EQ (options.getMinimumWidth(), 120);
    EXPECT_EQ (options.getStandardItemHeight(), 24);
}

TEST (ZovOdeLookAndFeel, ComboBoxTextFillsTheBoxCentred)
{
    ZovOdeLookAndFeel lookAndFeel;
    juce::ComboBox box;
    juce::Label label;
    box.setBounds (0, 0, 100, 28);
    label.setFont (juce::Font (30.0f));

    lookAndFeel.positionComboBoxText (box, label);

    // A 100 x 28 box inset by one pixel on each side gives 98 x 26, and the font goes back to 14
    // whatever was set on the label before.
    EXPECT_EQ (label.getBounds(), juce::Rectangle<int> (1, 1, 98, 26));
    EXPECT_EQ (label.getFont(), juce::Font (14.0f));
    EXPECT_EQ (label.getJustificationType(), juce::Justification::centred);
}
