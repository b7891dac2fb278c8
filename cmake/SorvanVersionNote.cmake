# Build step of cmake/SorvanVersion.cmake (run with cmake -P): writes the assembler source of
# the version note. Without git, or outside a clone, the commit count is 0.

include(${INPUT})

set(commits 0)
if(GIT_EXECUTABLE)
  execute_process(COMMAND ${GIT_EXECUTABLE} -C ${SOURCE_DIR} rev-list --count HEAD
                  OUTPUT_VARIABLE count OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE status ERROR_QUIET)
  if(status EQUAL 0 AND count MATCHES "^[0-9]+$")
    set(commits ${count})
  endif()
endif()

# The texts go in as bytes, so no character of the comment needs escaping.
string(HEX "FileVersion=${PROJECT_VERSION}.${commits}" version_hex)
string(HEX "Comments=${COMMENT}" comment_hex)
set(desc_hex "${version_hex}00${comment_hex}00")
string(LENGTH "${desc_hex}" desc_digits)
math(EXPR desc_size "${desc_digits} / 2")
# Lines of 16 bytes each.
set(desc_lines "")
set(at 0)
while(at LESS desc_digits)
  string(SUBSTRING "${desc_hex}" ${at} 32 chunk)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," chunk "${chunk}")
  string(REGEX REPLACE ",$" "" chunk "${chunk}")
  string(APPEND desc_lines "  .byte ${chunk}\n")
  math(EXPR at "${at} + 32")
endwhile()

set(text "// Generated at build time by cmake/SorvanVersionNote.cmake; do not edit.
// FileVersion=${PROJECT_VERSION}.${commits}
// Top-level assembler: the bytes land in the file exactly, whatever the optimiser or a
// sanitizer does to ordinary data.
asm(R\"(
  .pushsection .note.sorvan, \"a\", %note
  .balign 4
  .long 7
  .long ${desc_size}
  .long 1
  .asciz \"Sorvan\"
  .balign 4
${desc_lines}  .balign 4
  .popsection
)\");
")

set(old "")
if(EXISTS ${OUTPUT})
  file(READ ${OUTPUT} old)
endif()
if(NOT old STREQUAL text)
  file(WRITE ${OUTPUT} "${text}")
endif()
