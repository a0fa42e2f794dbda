#include "ParameterLookup.h"

#include "UsageError.h"

#include <algorithm>
#include <vector>

namespace
{
/** Edit distances, ignoring case, from `typed` to each leading part of `real`:
    element j is the distance to its first j characters.
*/
std::vector<int> editDistancesToPrefixes (const juce::String& typed, const juce::String& real)
{
    const auto x = typed.toLowerCase();
    const auto y = real.toLowerCase();
    std::vector<int> row ((size_t) y.length() + 1);

    for (size_t j = 0; j < row.size(); ++j)
        row[j] = (int) j;

    for (int i = 1; i <= x.length(); ++i)
    {
        auto diagonal = row[0];
        row[0] = i;

        for (int j = 1; j <= y.length(); ++j)
        {
            const auto above = row[(size_t) j];
            const auto cost = x[i - 1] == y[j - 1] ? 0 : 1;
            row[(size_t) j] = std::min ({ above + 1, row[(size_t) j - 1] + 1, diagonal + cost });
            diagonal = above;
        }
    }

    return row;
}

/** How far a typed ID is from a real one. A typed beginning ("fft_avg" for
    "fft_averaging") counts as near; the whole distance breaks ties.
*/
int distance (const juce::String& typed, const juce::String& real)
{
    const auto row = editDistancesToPrefixes (typed, real);
    constexpr int prefixWeight = 100;
    return *std::min_element (row.begin(), row.end()) * prefixWeight + row.back();
}
} // namespace

namespace ParameterLookup
{
juce::AudioProcessorParameterWithID* find (juce::AudioProcessor& processor, const juce::String& id)
{
    for (auto* parameter : processor.getParameters())
        if (auto* withId = dynamic_cast<juce::AudioProcessorParameterWithID*> (parameter))
            if (withId->getParameterID() == id)
                return withId;

    return nullptr;
}

juce::StringArray closestIds (juce::AudioProcessor& processor, const juce::String& id, int count)
{
    std::vector<std::pair<int, juce::String>> ranked;

    for (auto* parameter : processor.getParameters())
        if (auto* withId = dynamic_cast<juce::AudioProcessorParameterWithID*> (parameter))
            ranked.emplace_back (distance (id, withId->getParameterID()), withId->getParameterID());

    // Stable, so equally close IDs keep the processor's order.
    std::stable_sort (ranked.begin(), ranked.end(), [] (const auto& a, const auto& b)
                      { return a.first < b.first; });

    juce::StringArray closest;

    for (size_t i = 0; i < ranked.size() && closest.size() < count; ++i)
        closest.add (ranked[i].second);

    return closest;
}

juce::AudioProcessorParameterWithID& require (juce::AudioProcessor& processor, const juce::String& id)
{
    if (auto* parameter = find (processor, id))
        return *parameter;

    const auto closest = closestIds (processor, id, 3);
    auto message = "unknown parameter \"" + id + "\"";

    if (! closest.isEmpty())
        message << "; closest: " << closest.joinIntoString (", ");

    message << " (--list-params lists all " << processor.getParameters().size() << ")";
    throw UsageError (message.toStdString());
}
} // namespace ParameterLookup
