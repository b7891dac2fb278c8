# Helpers that keep each layer a target of its own and its sources found by folder,
# so adding a file never needs a CMakeLists edit.

set(SORVAN_SRC_ROOT ${CMAKE_SOURCE_DIR}/src)
set_property(GLOBAL PROPERTY SORVAN_CORE_PARTS "")

# sorvan_core_part(<folder> [DEPS <other parts>...]) builds src/core/<folder>/*.cpp
# into sorvan_core_<folder>. Core parts use the standard library only.
function(sorvan_core_part folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  set(target sorvan_core_${folder})
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${SORVAN_SRC_ROOT})
    foreach(dep IN LISTS ARG_DEPS)
      target_link_libraries(${target} PUBLIC sorvan_core_${dep})
    endforeach()
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${SORVAN_SRC_ROOT})
    foreach(dep IN LISTS ARG_DEPS)
      target_link_libraries(${target} INTERFACE sorvan_core_${dep})
    endforeach()
  endif()
  set_property(GLOBAL APPEND PROPERTY SORVAN_CORE_PARTS ${target})
endfunction()

# The core must never link Qt: fail the configure step if any part does.
function(sorvan_check_core_has_no_qt)
  get_property(parts GLOBAL PROPERTY SORVAN_CORE_PARTS)
  foreach(part IN LISTS parts sorvan_core)
    foreach(prop LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
      get_target_property(libs ${part} ${prop})
      if(libs AND "${libs}" MATCHES "Qt")
        message(FATAL_ERROR "${part} links Qt (${libs}); the core must stay standard C++ only")
      endif()
    endforeach()
  endforeach()
endfunction()

# sorvan_tool(<name> <libs>...) builds tools/<name>/*.cpp into the executable <name>, which
# carries the version note (cmake/SorvanVersion.cmake).
function(sorvan_tool name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp)
  add_executable(${name} ${sources})
  sorvan_embed_version(${name})
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/${name})
  target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()
