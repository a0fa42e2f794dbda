# The LV2 wrapper of the installed framework, with one change, compiled in
# place of the original into the LV2 plug-in; the framework itself stays as
# installed. Included from Source/CMakeLists.txt with JUCE_MODULES_DIR set;
# fails the configuration when the wrapper no longer reads as expected.
#
# Why: LV2 asks hosts to connect every port, but some connect only audio and
# control ports. Debian 12's PipeWire (0.3.65) filter-chain is one: it leaves
# both atom ports unconnected. The wrapper's run() then writes its parameter
# events through the NULL atom output and the crash takes the sound server
# down with it. Unconnected, the atom output gets a private sequence instead,
# whose events nobody reads. (The atom input is already checked for NULL.)

set(wrapper_source "${JUCE_MODULES_DIR}/juce_audio_plugin_client/LV2/juce_LV2_Client.cpp")
set(patched_dir "${CMAKE_CURRENT_BINARY_DIR}/PatchedLV2Wrapper")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${wrapper_source}" "${CMAKE_CURRENT_LIST_FILE}")

file(READ "${wrapper_source}" wrapper)

function(patch_wrapper original replacement)
    string(FIND "${wrapper}" "${original}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "PatchLV2Wrapper: ${wrapper_source} no longer contains:\n${original}")
    endif()
    string(REPLACE "${original}" "${replacement}" patched "${wrapper}")
    set(wrapper "${patched}" PARENT_SCOPE)
endfunction()

patch_wrapper([[
        forge.setBuffer (reinterpret_cast<char*> (outputData), outputData->atom.size);
    }]] [[
        auto* destination = outputData;

        if (destination == nullptr)
        {
            destination = reinterpret_cast<LV2_Atom_Sequence*> (unconnectedOutput.data());
            destination->atom.size = (uint32_t) (unconnectedOutput.size() - sizeof (LV2_Atom));
        }

        forge.setBuffer (reinterpret_cast<char*> (destination), destination->atom.size);
    }]])

patch_wrapper([[
    LV2_Atom_Sequence* outputData = nullptr;
]] [[
    LV2_Atom_Sequence* outputData = nullptr;
    // Where events go while the host leaves the atom output unconnected.
    alignas (LV2_Atom_Sequence) std::array<char, 8192> unconnectedOutput {};
]])

# Written through a copy step, so that a new configuration that patches the
# same way does not make the wrapper compile again.
file(WRITE "${patched_dir}/staging/juce_LV2_Client.cpp" "${wrapper}")
configure_file("${patched_dir}/staging/juce_LV2_Client.cpp" "${patched_dir}/LV2/juce_LV2_Client.cpp" COPYONLY)
file(WRITE "${patched_dir}/staging/juce_audio_plugin_client_LV2.cpp"
    "// The framework's LV2 wrapper unit, built from the patched copy beside it.\n#include \"LV2/juce_LV2_Client.cpp\"\n")
configure_file("${patched_dir}/staging/juce_audio_plugin_client_LV2.cpp" "${patched_dir}/juce_audio_plugin_client_LV2.cpp" COPYONLY)

# Every wrapper target compiled the original unit (only the LV2 one with the
# wrapper switched on); each compiles the patched one instead.
set(original_unit "${JUCE_MODULES_DIR}/juce_audio_plugin_client/juce_audio_plugin_client_LV2.cpp")
set_source_files_properties("${original_unit}" PROPERTIES HEADER_FILE_ONLY ON)
foreach(format LV2 VST3 Standalone)
    target_sources(Sorvane_${format} PRIVATE "${patched_dir}/juce_audio_plugin_client_LV2.cpp")
endforeach()
