# The sanitizer build: every library, test, tool and the program compiled with AddressSanitizer
# and UndefinedBehaviorSanitizer. GCC's "undefined" leaves out float-cast-overflow, so it is
# named; no report is recovered from, so any report fails the test that caused it.
set(ZURIPLAN_SANITIZERS
  -fsanitize=address,undefined,float-cast-overflow
  -fno-sanitize-recover=all
  -fno-omit-frame-pointer)
# Line tables are all a report's stack needs (function, file and line); full debug information
# took 40% of the compile time. Placed after the build type's -g, so this level holds.
add_compile_options(-O1 -g1 ${ZURIPLAN_SANITIZERS})
add_link_options(${ZURIPLAN_SANITIZERS})

# The runtime options every program of this build starts with (leaks, suppressions); given to
# the programs only, once all are defined, so that no library carries a copy.
add_library(zp_sanitizer_defaults OBJECT ${CMAKE_CURRENT_LIST_DIR}/sanitizer_defaults.cpp)

function(zuriplan_programs_of directory result)
  get_directory_property(targets DIRECTORY ${directory} BUILDSYSTEM_TARGETS)
  set(programs)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
      list(APPEND programs ${target})
    endif()
  endforeach()
  get_directory_property(subdirectories DIRECTORY ${directory} SUBDIRECTORIES)
  foreach(subdirectory ${subdirectories})
    zuriplan_programs_of(${subdirectory} below)
    list(APPEND programs ${below})
  endforeach()
  set(${result} ${programs} PARENT_SCOPE)
endfunction()

# Every program but the ODR check links the machine code of the fat objects: without -fno-lto
# GCC's linker plugin would optimise each of them again at link time.
# No program is position-independent: a position-independent one relocates every record of
# UBSan's checks at each start (over a million in a Qt test program), and each test case is a
# process of its own.
function(zuriplan_give_programs_sanitizer_defaults)
  zuriplan_programs_of(${CMAKE_SOURCE_DIR} programs)
  foreach(program ${programs})
    target_link_libraries(${program} PRIVATE zp_sanitizer_defaults)
    target_link_options(${program} PRIVATE -no-pie)
    if(NOT program STREQUAL "odr_check")
      target_link_options(${program} PRIVATE -fno-lto)
    endif()
  endforeach()
endfunction()

# The one-definition-rule check: the libraries carry their intermediate code beside the machine
# code (fat objects, so every other link stays an ordinary one), and one link-time-optimised link
# of all of them turns GCC's -Wodr into an error. Two classes of one name with different
# members then stop the build, whichever optimisation level would have hidden them.
set(ZURIPLAN_ODR_COMPILE_OPTIONS -flto -ffat-lto-objects)
set(ZURIPLAN_ODR_LINK_OPTIONS -flto=1 -Werror=odr -Werror=lto-type-mismatch)
# Archives of intermediate code need the archiver that knows it.
set(CMAKE_AR ${CMAKE_CXX_COMPILER_AR})
set(CMAKE_RANLIB ${CMAKE_CXX_COMPILER_RANLIB})

# Call before the library folders: their objects carry intermediate code.
macro(zuriplan_odr_objects_begin)
  add_compile_options(${ZURIPLAN_ODR_COMPILE_OPTIONS})
endmacro()

# Call after them: tests, benchmarks and tools compile as usual.
macro(zuriplan_odr_objects_end)
  get_directory_property(zuriplan_options COMPILE_OPTIONS)
  list(REMOVE_ITEM zuriplan_options ${ZURIPLAN_ODR_COMPILE_OPTIONS})
  set_directory_properties(PROPERTIES COMPILE_OPTIONS "${zuriplan_options}")
endmacro()

# The check itself: every member of every library given linked whole into an empty program.
# Unused code is dropped before code generation, so the link costs little beyond reading types.
function(zuriplan_add_odr_check)
  add_executable(odr_check ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/odr_check_main.cpp)
  set(whole LINKER:--whole-archive)
  foreach(library ${ARGN})
    list(APPEND whole $<TARGET_FILE:${library}>)
  endforeach()
  list(APPEND whole LINKER:--no-whole-archive)
  target_link_options(odr_check PRIVATE ${ZURIPLAN_ODR_LINK_OPTIONS} ${whole})
  target_link_libraries(odr_check PRIVATE ${ARGN})
endfunction()
