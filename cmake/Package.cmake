# `cpack` (or the "package" target) makes sorvane_0.9.1_amd64.deb from the
# install rules. Its library dependencies come from dpkg-shlibdeps run on
# the binaries, not from a hand-written list.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sorvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PACKAGE_CONTACT "The Sorvane developers <support@kestrin.audio>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "headphone cross-feed app, plug-ins and output device")
set(CPACK_PACKAGE_DESCRIPTION
    "Sorvane mixes a low-passed, attenuated share of each stereo channel into
the other and gives each its own channel with a gentle high shelf, so that
music on headphones sounds less inside the head.
.
This package holds the standalone app with its spectrum, vectorscope and
polar views; LV2 and VST3 plug-ins for audio hosts; sorvane-render, which
processes audio files from the command line; a small LV2 plug-in and a
PipeWire filter-chain configuration that make Sorvane an output device
for everything the desktop plays; and the manual.")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The framework opens the X11 libraries and JACK at run time (dlopen), where
# dpkg-shlibdeps cannot see them: the window needs X11; JACK is one of the
# app's audio back ends, ALSA (linked, so found) the other. The look and feel
# draws its text in DejaVu Sans.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libx11-6, libxext6, libxcursor1, libxinerama1, libxrandr2, libxrender1")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libjack-jackd2-0 | libjack0, fonts-dejavu-core")
# The output device runs inside PipeWire's filter-chain module; without it
# the rest of the package works as it is.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "pipewire, libpipewire-0.3-modules")

include(CPack)
