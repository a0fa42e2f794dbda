# Where `cmake --install` puts each part under the prefix: the folders that
# desktops, LV2 and VST3 hosts and man search under /usr and /usr/local. The
# plug-in folders are lib/lv2 and lib/vst3 on every architecture, not the
# multiarch library folder.

set(library_permissions OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

# The app is "sorvane" on the path, as Linux commands are lower case; its
# build artefact keeps the product name.
install(PROGRAMS $<TARGET_FILE:Sorvane_Standalone> DESTINATION bin RENAME sorvane)
# install(PROGRAMS) does not strip; do what --strip does for targets.
install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
        execute_process(COMMAND \"${CMAKE_STRIP}\" \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/sorvane\" COMMAND_ERROR_IS_FATAL ANY)
    endif()")

install(TARGETS sorvane-render RUNTIME DESTINATION bin)
set(manual_pages sorvane.1 sorvane-render.1)
if(TARGET sorvane-snapshot)
    install(TARGETS sorvane-snapshot RUNTIME DESTINATION bin)
    list(APPEND manual_pages sorvane-snapshot.1)
endif()

# The LV2 bundle: the library and the Turtle files written after it is linked.
install(TARGETS Sorvane_LV2 LIBRARY DESTINATION lib/lv2/Sorvane.lv2 PERMISSIONS ${library_permissions})
install(DIRECTORY $<TARGET_FILE_DIR:Sorvane_LV2>/ DESTINATION lib/lv2/Sorvane.lv2
    FILES_MATCHING PATTERN "*.ttl")

# The output device: its LV2 bundle, and the filter-chain configuration a
# listener copies to turn it on.
install(TARGETS sorvane_output_device LIBRARY DESTINATION lib/lv2/sorvane-output.lv2 PERMISSIONS ${library_permissions})
install(FILES ${SORVANE_OUTPUT_DEVICE_BUNDLE}/manifest.ttl ${SORVANE_OUTPUT_DEVICE_BUNDLE}/sorvane-output.ttl
    DESTINATION lib/lv2/sorvane-output.lv2)
install(FILES packaging/pipewire/sorvane-output-device.conf DESTINATION share/sorvane/pipewire)

install(TARGETS Sorvane_VST3 LIBRARY DESTINATION lib/vst3/Sorvane.vst3/Contents/x86_64-linux PERMISSIONS ${library_permissions})

# The manual, and the files a Debian package keeps beside it.
if(EXISTS ${PROJECT_SOURCE_DIR}/docs)
    install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/ DESTINATION share/doc/sorvane)
endif()
install(FILES packaging/copyright DESTINATION share/doc/sorvane)

# Manual pages and the changelog go compressed, as Debian expects; -n keeps
# the name and time out of the file so builds are reproducible.
set(compressed_files)
foreach(file ${manual_pages} changelog)
    set(compressed ${CMAKE_BINARY_DIR}/packaging/${file}.gz)
    add_custom_command(OUTPUT ${compressed}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
        COMMAND gzip -9n -c ${PROJECT_SOURCE_DIR}/packaging/${file} > ${compressed}
        DEPENDS ${PROJECT_SOURCE_DIR}/packaging/${file}
        VERBATIM)
    list(APPEND compressed_files ${compressed})
endforeach()
add_custom_target(sorvane_compressed_docs ALL DEPENDS ${compressed_files})
list(TRANSFORM manual_pages PREPEND ${CMAKE_BINARY_DIR}/packaging/)
list(TRANSFORM manual_pages APPEND .gz)
install(FILES ${manual_pages} DESTINATION share/man/man1)
install(FILES ${CMAKE_BINARY_DIR}/packaging/changelog.gz DESTINATION share/doc/sorvane)

# The menu entry and its icon in each size the build made.
install(FILES packaging/sorvane.desktop DESTINATION share/applications)
install(DIRECTORY ${SORVANE_ICON_THEME_FOLDER} DESTINATION share/icons)
