# The version information every program file carries: an ELF note in the section
# .note.sorvan, owner "Sorvan", type 1, whose description holds NUL-terminated UTF-8 texts
# "FileVersion=<major>.<minor>.<patch>.<commits>" and "Comments=<comment>". The about window
# and the tools' --version read it back from the file (core/about, platform/VersionFile).
#
# The note is regenerated at every build, so the commit count follows the checkout without a
# new configure; the generated source is rewritten only when its text changes.

set(SORVAN_FILE_COMMENT "Biphase implementation"
    CACHE STRING "Comment written into the version information of every program file")

find_package(Git QUIET)
set(SORVAN_VERSION_DIR ${CMAKE_BINARY_DIR}/generated/version)
set(SORVAN_VERSION_NOTE ${SORVAN_VERSION_DIR}/VersionNote.cpp)

# The values the build step needs, as a script it includes: bracket quoting keeps any
# character of the comment as it stands.
file(MAKE_DIRECTORY ${SORVAN_VERSION_DIR})
file(CONFIGURE OUTPUT ${SORVAN_VERSION_DIR}/VersionInput.cmake CONTENT
"set(SOURCE_DIR [==[${CMAKE_SOURCE_DIR}]==])
set(OUTPUT [==[${SORVAN_VERSION_NOTE}]==])
set(PROJECT_VERSION [==[${PROJECT_VERSION}]==])
set(GIT_EXECUTABLE [==[${GIT_EXECUTABLE}]==])
set(COMMENT [==[${SORVAN_FILE_COMMENT}]==])
")

add_custom_target(sorvan_version_stamp
  COMMAND ${CMAKE_COMMAND} -DINPUT=${SORVAN_VERSION_DIR}/VersionInput.cmake
          -P ${CMAKE_CURRENT_LIST_DIR}/SorvanVersionNote.cmake
  BYPRODUCTS ${SORVAN_VERSION_NOTE}
  COMMENT "Version note"
  VERBATIM)
add_library(sorvan_version_note OBJECT EXCLUDE_FROM_ALL ${SORVAN_VERSION_NOTE})
add_dependencies(sorvan_version_note sorvan_version_stamp)

# sorvan_embed_version(<target>) puts the version note into the executable <target>. The note
# is linked as an object file, never from a static library, so the linker always keeps it.
function(sorvan_embed_version target)
  target_link_libraries(${target} PRIVATE sorvan_version_note)
endfunction()
