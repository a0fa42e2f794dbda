/*
 * Builds the output device's LV2 description and a matching C++ header from a live instance of the
 * app's processor. Each control in OutputDevicePorts is looked up among the processor's parameters
 * by ID. Its range, default and choice texts become one control port and one Range row, in the
 * same order, so header row i belongs to port firstControl + i. Then a fresh processor per factory
 * preset records the values that preset leaves. A preset selector port and a latency output port
 * are added, and both files are written, the Turtle file first.
 */
#include "EngineParameterMapping.h"
#include "OutputDevicePorts.h"
#include "processor/Presets.h"
#include "processor/SorvanePluginPluginProcessor.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <fstream>
#include <iostream>

// sorvane-describe-output-device URI TTL HEADER
//   reads the ranges, defaults and choice texts of the output device's
//   controls from the app's own parameters, and what each factory preset
//   sets, and writes the plug-in's Turtle description and the header it
//   clamps with and takes the presets from, so neither can drift from the app.
namespace
{
// Range and default are in the parameter's own units. choices is filled only for discrete
// parameters, with one text per whole step.
struct ControlFacts
{
    float minimum, maximum, defaultValue;
    juce::StringArray choices;
};

// Finds the parameter by a linear search over all of the processor's parameters and throws if none
// has this ID, which ends the tool with exit code 1. The default is converted from its normalised
// 0 to 1 value back into the range.
ControlFacts factsOf (juce::AudioProcessor& processor, const char* id)
{
    for (auto* p : processor.getParameters())
        if (auto* parameter = dynamic_cast<juce::RangedAudioParameter*> (p); parameter != nullptr && parameter->getParameterID() == id)
        {
            const auto& range = parameter->getNormalisableRange();
            ControlFacts facts { range.start, range.end, parameter->convertFrom0to1 (parameter->getDefaultValue()), {} };

            // Steps through the range one unit at a time, so a range of 0 to 2 yields three texts,
            // for 0, 1 and 2. controlPort relies on this order when it numbers the scale points
            // from the minimum.
            if (parameter->isDiscrete())
                for (auto v = range.start; v <= range.end; v += 1.0f)
                    facts.choices.add (parameter->getText (parameter->convertTo0to1 (v), 64));

            return facts;
        }

    throw std::runtime_error (std::string ("the app has no parameter ") + id);
}

// Prints with six decimals, then trims trailing zeros and then the point. 0.9 goes through
// "0.900000" to "0.9", and 700 goes through "700." to "700". Zeros left of the point survive
// because the point stops the first trim.
juce::String number (float value)
{
    return juce::String (value, 6).trimCharactersAtEnd ("0").trimCharactersAtEnd (".");
}

// One blank node of the port list. direction is spliced into the class name, so "Input" gives
// lv2:InputPort.
juce::String audioPort (std::uint32_t index, const char* direction, const char* symbol, const char* name)
{
    return juce::String ("\t\t[\n\t\t\ta lv2:AudioPort , lv2:") + direction + "Port ;\n\t\t\tlv2:index " + juce::String (index)
           + " ;\n\t\t\tlv2:symbol \"" + symbol + "\" ;\n\t\t\tlv2:name \"" + name + "\"\n\t\t]";
}

juce::String controlPort (std::uint32_t index, const OutputDevicePorts::Control& control, const ControlFacts& facts)
{
    auto text = juce::String ("\t\t[\n\t\t\ta lv2:ControlPort , lv2:InputPort ;\n\t\t\tlv2:index ") + juce::String (index)
                + " ;\n\t\t\tlv2:symbol \"" + control.parameterID + "\" ;\n\t\t\tlv2:name \"" + control.name
                + "\" ;\n\t\t\tlv2:default " + number (facts.defaultValue) + " ;\n\t\t\tlv2:minimum " + number (facts.minimum)
                + " ;\n\t\t\tlv2:maximum " + number (facts.maximum);

    // Units are optional: a control with a null unit gets no units line.
    if (control.unit != nullptr)
        text << " ;\n\t\t\tunits:unit units:" << control.unit;

    // Discrete controls become integer enumerations whose scale point i has the value minimum + i,
    // matching the order in which factsOf collected the texts.
    if (! facts.choices.isEmpty())
    {
        text << " ;\n\t\t\tlv2:portProperty lv2:integer , lv2:enumeration ;\n\t\t\tlv2:scalePoint ";
        juce::StringArray points;
        for (int i = 0; i < facts.choices.size(); ++i)
            points.add ("[ rdfs:label \"" + facts.choices[i] + "\" ; rdf:value " + juce::String (facts.minimum + (float) i) + " ]");
        text << points.joinIntoString (" , ");
    }

    return text + "\n\t\t]";
}

/** Each factory preset as the app applies it: the value it leaves in every
    parameter the engine uses. */
juce::String presetTable()
{
    // The table is sized as presets by engine parameters. Each row lists every ID in the order
    // engineParameterIDs gives, whether or not the preset touched it.
    const auto ids = engineParameterIDs();
    juce::String table = "struct Setting\n{\n    const char* parameterID;\n    float value;\n};\n\n"
                         "constexpr std::array<std::array<Setting, "
                         + juce::String ((int) ids.size()) + ">, " + juce::String ((int) Presets::factoryPresets.size()) + "> presets { {\n";

    for (const auto& preset : Presets::factoryPresets)
    {
        // A new processor per preset, so each preset is applied over the defaults rather than over
        // the previous preset's values.
        std::unique_ptr<juce::AudioProcessor> processor (createPluginFilter());
        auto& sorvane = dynamic_cast<SorvanePluginAudioProcessor&> (*processor);
        Presets::apply (preset.values, sorvane.apvts);

        table << "    { { // " << preset.name << "\n";
        for (const auto id : ids)
        {
            // The ID is taken by pointer and length rather than read as a terminated string.
            const auto* value = sorvane.apvts.getRawParameterValue (juce::String (id.data(), id.size()));
            if (value == nullptr)
                throw std::runtime_error ("the app has no parameter " + std::string (id));
            table << "        { \"" << juce::String (id.data(), id.size()) << "\", " << number (value->load()) << " },\n";
        }
        table << "    } },\n";
    }

    return table + "} };\n";
}

// Value 0 is the "none" choice, so the preset at index i is selected by value i + 1 and the
// maximum equals the number of presets.
juce::String presetPort()
{
    auto text = "\t\t[\n\t\t\ta lv2:ControlPort , lv2:InputPort ;\n\t\t\tlv2:index " + juce::String (OutputDevicePorts::preset)
                + " ;\n\t\t\tlv2:symbol \"preset\" ;\n\t\t\tlv2:name \"Factory preset\" ;\n\t\t\tlv2:default 0 ;\n\t\t\tlv2:minimum 0 ;\n"
                  "\t\t\tlv2:maximum "
                + juce::String ((int) Presets::factoryPresets.size())
                + " ;\n\t\t\tlv2:portProperty lv2:integer , lv2:enumeration ;\n\t\t\tlv2:scalePoint [ rdfs:label \"none\" ; rdf:value 0 ]";

    for (std::size_t i = 0; i < Presets::factoryPresets.size(); ++i)
        text << " , [ rdfs:label \"" << Presets::factoryPresets[i].name << "\" ; rdf:value " << juce::String ((int) i + 1) << " ]";

    return text + "\n\t\t]";
}

// Truncates any existing file. The stream state is checked after writing, so a failed open and a
// failed write both throw.
void writeFile (const char* path, const juce::String& text)
{
    std::ofstream out (path, std::ios::trunc);
    out << text;
    if (! out)
        throw std::runtime_error (std::string ("cannot write ") + path);
}
} // namespace

// Exit codes are 2 for a wrong argument count, 1 for any exception and 0 once both files are
// written.
int main (int argc, char* argv[])
{
    if (argc != 4)
    {
        std::cerr << "usage: sorvane-describe-output-device URI TTL HEADER\n";
        return 2;
    }

    // JUCE is set up for the whole run, before any processor is created, and shut down when this
    // scope ends.
    juce::ScopedJuceInitialiser_GUI juce;

    try
    {
        std::unique_ptr<juce::AudioProcessor> processor (createPluginFilter());

        juce::StringArray ports { audioPort (OutputDevicePorts::leftIn, "Input", "in_left", "In left"),
                                  audioPort (OutputDevicePorts::rightIn, "Input", "in_right", "In right"),
                                  audioPort (OutputDevicePorts::leftOut, "Output", "out_left", "Out left"),
                                  audioPort (OutputDevicePorts::rightOut, "Output", "out_right", "Out right") };

        juce::String ranges = "#pragma once\n\n// Written by sorvane-describe-output-device from the app's parameters.\n\n"
                              "#include <array>\n\nnamespace OutputDeviceFacts\n{\nstruct Range\n{\n"
                              "    float minimum, maximum, defaultValue;\n};\n\n"
                              "constexpr std::array<Range, "
                              + juce::String ((int) OutputDevicePorts::controls.size()) + "> controls { {\n";

        auto index = OutputDevicePorts::firstControl;
        for (const auto& control : OutputDevicePorts::controls)
        {
            const auto facts = factsOf (*processor, control.parameterID);
            ports.add (controlPort (index++, control, facts));
            ranges << "    { " << number (facts.minimum) << ", " << number (facts.maximum) << ", " << number (facts.defaultValue) << " }, // " << control.parameterID << "\n";
        }
        // The preset table goes inside the namespace, after the ranges.
        ranges << "} };\n\n"
               << presetTable() << "} // namespace OutputDeviceFacts\n";
        ports.add (presetPort());

        // The latency port is an output through which the plug-in reports its delay in whole
        // frames.
        ports.add ("\t\t[\n\t\t\ta lv2:ControlPort , lv2:OutputPort ;\n\t\t\tlv2:index " + juce::String (OutputDevicePorts::latency)
                   + " ;\n\t\t\tlv2:symbol \"latency\" ;\n\t\t\tlv2:name \"Latency\" ;\n\t\t\tlv2:designation lv2:latency ;\n"
                     "\t\t\tlv2:portProperty lv2:reportsLatency , lv2:integer ;\n\t\t\tunits:unit units:frame\n\t\t]");

        // argv[1] becomes the plug-in's URI. The ports are joined with commas, and the final
        // period ends the statement about the plug-in.
        const juce::String description = "@prefix doap: <http://usefulinc.com/ns/doap#> .\n"
                                         "@prefix foaf: <http://xmlns.com/foaf/0.1/> .\n"
                                         "@prefix lv2: <http://lv2plug.in/ns/lv2core#> .\n"
                                         "@prefix rdf: <http://www.w3.org/1999/02/22-rdf-syntax-ns#> .\n"
                                         "@prefix rdfs: <http://www.w3.org/2000/01/rdf-schema#> .\n"
                                         "@prefix units: <http://lv2plug.in/ns/extensions/units#> .\n\n"
                                         "<"
                                         + juce::String (argv[1]) + ">\n"
                                         + "\ta lv2:Plugin , lv2:SpatialPlugin , doap:Project ;\n"
                                           "\tdoap:name \"Sorvane Output Device\" ;\n"
                                           "\trdfs:comment \"Headphone cross-feed for a system-wide output device: the Sorvane engine with control ports only, for PipeWire's filter-chain.\" ;\n"
                                           "\tdoap:license <https://www.gnu.org/licenses/gpl-3.0.html> ;\n"
                                           "\tdoap:maintainer [ foaf:name \"The Sorvane developers\" ; foaf:mbox <mailto:support@kestrin.audio> ] ;\n"
                                           "\tlv2:minorVersion 9 ;\n\tlv2:microVersion 1 ;\n"
                                           "\tlv2:optionalFeature lv2:hardRTCapable ;\n"
                                           "\tlv2:port\n"
                                         + ports.joinIntoString (" ,\n") + " .\n";

        // The Turtle file is written before the header, so if the header cannot be written, the
        // Turtle file has already been replaced.
        writeFile (argv[2], description);
        writeFile (argv[3], ranges);
        return 0;
    }
    catch (const std::exception& error)
    {
        std::cerr << "sorvane-describe-output-device: " << error.what() << "\n";
        return 1;
    }
}
