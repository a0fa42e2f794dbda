# Our own code builds with the framework's recommended warnings as errors.
# They are attached to our source files, not to targets, because the plug-in
# targets also compile the framework's module sources, which must stay out of
# -Werror. GCC 12 reports false dangling pointers inside JUCE's ListenerList.
get_target_property(SORVANE_WARNING_FLAGS juce::juce_recommended_warning_flags INTERFACE_COMPILE_OPTIONS)
list(APPEND SORVANE_WARNING_FLAGS -Werror -Wno-dangling-pointer)

function(sorvane_own_sources target)
    target_sources(${target} PRIVATE ${ARGN})
    set_source_files_properties(${ARGN} TARGET_DIRECTORY ${target}
        PROPERTIES COMPILE_OPTIONS "${SORVANE_WARNING_FLAGS}")
endfunction()
