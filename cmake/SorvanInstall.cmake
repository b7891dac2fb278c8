# What `cmake --install` places: the program and its tools, the desktop entry, icon and
# AppStream data, the manual pages, the device rule for USB serial adapters, the help
# document, the bash completion and the Python client. The program finds the help under
# <prefix>/share/sorvan as well as beside itself. SorvanPackage.cmake makes a Debian package
# of the same.

include(GNUInstallDirs)

set(SORVAN_LINUX_FILES ${CMAKE_SOURCE_DIR}/resources/linux)
set(SORVAN_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/sorvan)

if(TARGET sorvan)
  install(TARGETS sorvan RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${SORVAN_LINUX_FILES}/sorvan.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${SORVAN_LINUX_FILES}/sorvan.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  install(FILES ${SORVAN_LINUX_FILES}/sorvan.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo RENAME org.sorvan.Sorvan.metainfo.xml)
endif()
install(TARGETS sorvan-cli dovo-sim sorvanctl RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# Manual pages and the package's change log are installed compressed, as Debian wants them.
find_program(SORVAN_GZIP gzip REQUIRED)
configure_file(${SORVAN_LINUX_FILES}/changelog.in ${CMAKE_BINARY_DIR}/installed/changelog @ONLY)
set(compressed_files "")
function(sorvan_compressed source target)
  add_custom_command(OUTPUT ${target}
    COMMAND sh -c "\"$0\" -9 -n -c \"$1\" > \"$2\"" ${SORVAN_GZIP} ${source} ${target}
    DEPENDS ${source} VERBATIM)
  set(compressed_files ${compressed_files} ${target} PARENT_SCOPE)
endfunction()
set(man_pages "")
foreach(page sorvan sorvan-cli dovo-sim sorvanctl)
  sorvan_compressed(${CMAKE_SOURCE_DIR}/docs/man/${page}.1
                    ${CMAKE_BINARY_DIR}/installed/${page}.1.gz)
  list(APPEND man_pages ${CMAKE_BINARY_DIR}/installed/${page}.1.gz)
endforeach()
sorvan_compressed(${CMAKE_BINARY_DIR}/installed/changelog
                  ${CMAKE_BINARY_DIR}/installed/changelog.gz)
add_custom_target(sorvan_compressed_files ALL DEPENDS ${compressed_files})
install(FILES ${man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_BINARY_DIR}/installed/changelog.gz DESTINATION ${SORVAN_DOC_DIR})

# Under /usr this is /usr/lib/udev/rules.d, where udev reads packaged rules.
install(FILES ${SORVAN_LINUX_FILES}/99-sorvan-serial.rules DESTINATION lib/udev/rules.d)
install(FILES ${CMAKE_SOURCE_DIR}/src/core/help/BuiltInHelp.rtf
        DESTINATION ${CMAKE_INSTALL_DATADIR}/sorvan RENAME Sorvan.rtf)
install(FILES ${CMAKE_SOURCE_DIR}/tools/completion/sorvan-cli.bash
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME sorvan-cli)
# Importable by the system's python3 on Debian.
install(FILES ${CMAKE_SOURCE_DIR}/clients/python/sorvan_remote.py
        DESTINATION lib/python3/dist-packages)
install(FILES ${CMAKE_SOURCE_DIR}/clients/python/example.py
        DESTINATION ${SORVAN_DOC_DIR}/examples RENAME sorvan_remote_example.py)
install(FILES ${SORVAN_LINUX_FILES}/copyright DESTINATION ${SORVAN_DOC_DIR})
