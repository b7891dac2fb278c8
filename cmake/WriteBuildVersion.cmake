# Run with cmake -P: writes OUTPUT, a header defining SORVAN_BUILD_VERSION as
# "<VERSION>.<commits>", <commits> being the number of commits up to SOURCE_DIR's HEAD (0 when
# git or the history is missing). The header is rewritten only when its text changes, so a
# build without a new commit recompiles nothing.
set(commits 0)
if(GIT_EXECUTABLE)
  execute_process(COMMAND ${GIT_EXECUTABLE} rev-list --count HEAD
    WORKING_DIRECTORY ${SOURCE_DIR}
    OUTPUT_VARIABLE counted OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE status ERROR_QUIET)
  if(status EQUAL 0 AND counted MATCHES "^[0-9]+$")
    set(commits ${counted})
  endif()
endif()
set(text "#pragma once\n// Generated at build time; do not edit.\n#define SORVAN_BUILD_VERSION \"${VERSION}.${commits}\"\n")
file(WRITE ${OUTPUT}.new "${text}")
execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different ${OUTPUT}.new ${OUTPUT})
file(REMOVE ${OUTPUT}.new)
