# Run after JUCE's LV2 helper has written the bundle's Turtle files, with
# -Dbundle=<path to Sorvane.lv2>. JUCE 7.0.5 writes statements that Debian's
# lv2_validate rejects; each replacement below says what LV2 expects instead.
# A pattern that no longer matches fails the build: the framework's output has
# changed, and the bundle would otherwise ship unmended.

function(require_match file pattern text)
    string(FIND "${text}" "${pattern}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "MendLV2Metadata: ${bundle}/${file} no longer contains \"${pattern}\"")
    endif()
endfunction()

function(require_regex_match file pattern text)
    if(NOT text MATCHES "${pattern}")
        message(FATAL_ERROR "MendLV2Metadata: nothing in ${bundle}/${file} matches \"${pattern}\"")
    endif()
endfunction()

function(mend file)
    file(READ "${bundle}/${file}" text)
    math(EXPR last "${ARGC} - 1")
    foreach(i RANGE 1 ${last} 2)
        math(EXPR j "${i} + 1")
        require_match(${file} "${ARGV${i}}" "${text}")
        string(REPLACE "${ARGV${i}}" "${ARGV${j}}" text "${text}")
    endforeach()
    file(WRITE "${bundle}/${file}" "${text}")
endfunction()

# doap:maintainer and doap:release describe a doap:Project; a mail address is
# a mailto: IRI, not a path relative to the bundle.
file(READ "${bundle}/dsp.ttl" dsp)
set(mailbox "foaf:mbox <([^:>]+@[^>]+)>")
require_regex_match(dsp.ttl "${mailbox}" "${dsp}")
string(REGEX REPLACE "${mailbox}" "foaf:mbox <mailto:\\1>" dsp "${dsp}")
file(WRITE "${bundle}/dsp.ttl" "${dsp}")
mend(dsp.ttl
    "\ta lv2:Plugin ;" "\ta lv2:Plugin , doap:Project ;"
    # lv2:portProperty applies to ports; the parameters keep their scale points.
    "\tlv2:portProperty lv2:enumeration ;\n" "")

# ui:noUserResize is a feature, options:interface is extension data.
mend(ui.ttl
    "\t\tui:noUserResize ,\n" ""
    "\t\topts:interface ,\n\t\topts:options ;" "\t\tui:noUserResize ,\n\t\topts:options ;")

# The one "preset" JUCE lists restores program 0 through an undeclared
# property and has no name: there are no LV2 presets to offer. JUCE writes
# the presets last, so everything from the first one on goes.
file(READ "${bundle}/manifest.ttl" manifest)
set(presets "\n<[^>\n]*:preset[0-9]+>\n.*$")
require_regex_match(manifest.ttl "${presets}" "${manifest}")
string(REGEX REPLACE "${presets}" "\n" manifest "${manifest}")
file(WRITE "${bundle}/manifest.ttl" "${manifest}")
