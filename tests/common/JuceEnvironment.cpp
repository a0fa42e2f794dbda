#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

namespace
{
/** The framework's message manager for the whole run: parameters, timers,
    components, fonts and the display feed expect one, though no event loop runs;
    the test thread becomes its message thread. */
class JuceEnvironment : public ::testing::Environment
{
public:
    void SetUp() override { juce = std::make_unique<juce::ScopedJuceInitialiser_GUI>(); }
    void TearDown() override { juce.reset(); }

private:
    std::unique_ptr<juce::ScopedJuceInitialiser_GUI> juce;
};

[[maybe_unused]] const auto* const environment = ::testing::AddGlobalTestEnvironment (new JuceEnvironment);
}
