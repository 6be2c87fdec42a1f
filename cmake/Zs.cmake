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

# zs_folder_library(<name> [LINKS ...]): a folder's library made of every source in the folder,
# so that several pieces of one subsystem can be added without touching the list.
function(zs_folder_library name)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    # A folder whose sources have not arrived yet still yields a linkable library.
    set(sources ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
    file(WRITE ${sources} "")
  endif()
  zs_library(${name} SOURCES ${sources} LINKS ${ARG_LINKS})
endfunction()

# zs_folder_test(<name> [LINKS ...]): one test program of every *Test.cpp in the folder.
function(zs_folder_test name)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*Test.cpp)
  file(GLOB helpers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*Fixture.cpp)
  if(tests)
    zs_test(${name} SOURCES ${tests} ${helpers} LINKS ${ARG_LINKS})
  endif()
endfunction()
