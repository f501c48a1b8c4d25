# Build settings shared by every target of the project.

add_library(quomb_options INTERFACE)
target_compile_options(quomb_options INTERFACE -Wall -Wextra -Wpedantic)
if(QUOMB_WERROR)
  target_compile_options(quomb_options INTERFACE -Werror)
endif()
# GCC 12 reports -Wrestrict inside libstdc++'s own string concatenation at -O2
# (a false positive in the standard headers, not in our code).
target_compile_options(quomb_options INTERFACE $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
target_include_directories(quomb_options INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_definitions(quomb_options INTERFACE QUOMB_VERSION="${PROJECT_VERSION}")
if(QUOMB_DEVELOPMENT)
  target_compile_definitions(quomb_options INTERFACE QUOMB_DEVELOPMENT=1)
endif()
if(QUOMB_SANITIZE)
  target_compile_options(quomb_options INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(quomb_options INTERFACE -fsanitize=address,undefined)
endif()
if(QUOMB_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "QUOMB_FUZZ needs clang (use the fuzz preset)")
  endif()
  target_compile_options(quomb_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined)
  target_link_options(quomb_options INTERFACE -fsanitize=address,undefined)
endif()

# Every .cpp below the given folders: each folder owns its sources, so adding a
# file needs no edit here.
function(quomb_sources out)
  set(sources)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# A static library made of the sources of the given folders.
function(quomb_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS" ${ARGN})
  quomb_sources(sources ${ARG_DIRS})
  if(NOT sources)
    set(stub ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
    file(WRITE ${stub} "// ${name} has no sources yet\n")
    set(sources ${stub})
  endif()
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC quomb_options ${ARG_DEPS})
endfunction()

# One test program per folder of tests; each test case is its own CTest test.
function(quomb_test_program name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS" ${ARGN})
  quomb_sources(sources ${ARG_DIRS})
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    PROPERTIES ENVIRONMENT "QUOMB_TEST=1")
endfunction()
