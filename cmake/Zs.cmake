# Project-wide compile settings and helpers for the per-folder libraries and tests.

add_library(zs_options INTERFACE)
target_compile_options(zs_options INTERFACE -Wall -Wextra)
target_include_directories(zs_options INTERFACE ${PROJECT_SOURCE_DIR})
target_link_libraries(zs_options INTERFACE Threads::Threads)
if(ZS_SANITIZE)
  target_compile_options(zs_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                              -fno-sanitize-recover=undefined)
  target_link_options(zs_options INTERFACE -fsanitize=address,undefined)
endif()
if(ZS_TSAN)
  if(ZS_SANITIZE)
    message(FATAL_ERROR "ZS_TSAN and ZS_SANITIZE cannot be built together")
  endif()
  target_compile_options(zs_options INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
  target_link_options(zs_options INTERFACE -fsanitize=thread)
endif()

# zs_library(<name> SOURCES ... [LINKS ...]): one static library per folder.
function(zs_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC zs_options ${ARG_LINKS})
endfunction()

# zs_test(<name> SOURCES ... [LINKS ...]): a GoogleTest program registered with CTest.
function(zs_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE zs_options ${ARG_LINKS} zs_test_main GTest::gmock)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  if(TARGET zs_test_runtime)
    add_dependencies(${name} zs_test_runtime)
  endif()
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests
    DISCOVERY_TIMEOUT 60)
endfunction()

# zs_family_globs(<var> <pattern> [family ...]): the pattern in the current folder and in each of
# its family sub-folders (a folder past a few dozen files groups them by family); a sub-folder with
# a CMakeLists.txt of its own is a program of its own and is left out.
function(zs_family_globs var pattern)
  set(globs ${CMAKE_CURRENT_SOURCE_DIR}/${pattern})
  foreach(family IN LISTS ARGN)
    if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${family}/CMakeLists.txt)
      list(APPEND globs ${CMAKE_CURRENT_SOURCE_DIR}/${family}/${pattern})
    endif()
  endforeach()
  set(${var} ${globs} PARENT_SCOPE)
endfunction()

# zs_folder_library(<name> [FAMILIES ...] [LINKS ...]): a folder's library made of every source in
# the folder and in its family sub-folders, so that several pieces of one subsystem can be added
# without touching the list.
function(zs_folder_library name)
  cmake_parse_arguments(ARG "" "" "FAMILIES;LINKS" ${ARGN})
  zs_family_globs(sources_globs "*.cpp" ${ARG_FAMILIES})
  file(GLOB sources CONFIGURE_DEPENDS ${sources_globs})
  if(NOT sources)
    # A folder whose sources have not arrived yet still yields a linkable library.
    set(sources ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
    file(WRITE ${sources} "")
  endif()
  zs_library(${name} SOURCES ${sources} LINKS ${ARG_LINKS})
endfunction()

# zs_folder_test(<name> [FAMILIES ...] [LINKS ...]): one test program of every *Test.cpp in the
# folder and in its family sub-folders.
function(zs_folder_test name)
  cmake_parse_arguments(ARG "" "" "FAMILIES;LINKS" ${ARGN})
  zs_family_globs(tests_globs "*Test.cpp" ${ARG_FAMILIES})
  file(GLOB tests CONFIGURE_DEPENDS ${tests_globs})
  zs_family_globs(helpers_globs "*Fixture.cpp" ${ARG_FAMILIES})
  file(GLOB helpers CONFIGURE_DEPENDS ${helpers_globs})
  if(tests)
    zs_test(${name} SOURCES ${tests} ${helpers} LINKS ${ARG_LINKS})
  endif()
endfunction()
