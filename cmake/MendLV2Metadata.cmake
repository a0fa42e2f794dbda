# Run after JUCE's LV2 helper has written the bundle's Turtle files, with
# -Dbundle=<path to Sorvane.lv2>. JUCE 7.0.5 writes statements that Debian's
# lv2_validate rejects; each replacement below says what LV2 expects instead.

function(mend file)
    file(READ "${bundle}/${file}" text)
    set(original "${text}")
    math(EXPR last "${ARGC} - 1")
    foreach(i RANGE 1 ${last} 2)
        math(EXPR j "${i} + 1")
        string(REPLACE "${ARGV${i}}" "${ARGV${j}}" text "${text}")
    endforeach()
    if(NOT text STREQUAL original)
        file(WRITE "${bundle}/${file}" "${text}")
    endif()
endfunction()

# doap:maintainer and doap:release describe a doap:Project; a mail address is
# a mailto: IRI, not a path relative to the bundle.
file(READ "${bundle}/dsp.ttl" dsp)
string(REGEX REPLACE "foaf:mbox <([^:>]+@[^>]+)>" "foaf:mbox <mailto:\\1>" dsp "${dsp}")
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
string(REGEX REPLACE "\n<[^>\n]*:preset[0-9]+>\n.*$" "\n" manifest "${manifest}")
file(WRITE "${bundle}/manifest.ttl" "${manifest}")
