# The Debian package of an installation (SorvanInstall.cmake): `cpack -G DEB` in a build
# folder makes sorvan_<version>_<arch>.deb, its dependencies found by dpkg-shlibdeps.
# scripts/package builds it from a release build.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sorvan)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Sorvan developers")
set(CPACK_PACKAGE_CONTACT "Sorvan developers <sorvan@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "test radio receivers on the bench with a Dovo module")
# CPack puts the summary first and indents these lines as the control file wants.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Sorvan drives the Dovo module, a small serial-attached board that keys a PLL
transmitter. Frames are described bit by bit (NRZ, Manchester, Biphase-S,
repetition) with their timing, modulation and injected parasites, kept in a
catalogue and sent on demand, by scripts, from the command line (sorvan-cli)
or by another program (sorvanctl, Python client). dovo-sim simulates a module.")
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "python3")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)
