# Helpers that every module's CMakeLists.txt uses, so that adding a source file needs no build edit.

set(OSTRA_ROOT ${CMAKE_SOURCE_DIR})

function(ostra_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror -ffp-contract=off -fno-fast-math)
  # GCC 12 reports -Wrestrict and -Wmaybe-uninitialized inside the standard library's own inlined
  # code (std::string, std::optional) at -O2 and above; they stay warnings there, never errors.
  # Clang (the fuzz build) knows neither option.
  set(gcc_optimized $<AND:$<CXX_COMPILER_ID:GNU>,$<NOT:$<CONFIG:Debug>>>)
  target_compile_options(${target} PRIVATE $<${gcc_optimized}:-Wno-error=restrict> $<${gcc_optimized}:-Wno-error=maybe-uninitialized>)
  if(OSTRA_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()

# ostra_module(<name> [DEPS ...]): a static library of every .cpp below the calling folder.
# Includes are written from the project root for the engine ("engine/core/Log.h") and from src/
# for the game ("framework/CUtil.h").
function(ostra_module name)
  cmake_parse_arguments(M "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB_RECURSE hdrs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(srcs)
    add_library(${name} STATIC ${srcs} ${hdrs})
    target_include_directories(${name} PUBLIC ${OSTRA_ROOT} ${OSTRA_ROOT}/src)
    target_link_libraries(${name} PUBLIC ${M_DEPS})
    ostra_warnings(${name})
    if(OSTRA_SANITIZE)
      target_link_options(${name} INTERFACE -fsanitize=address,undefined)
    endif()
    set_target_properties(${name} PROPERTIES LINK_INTERFACE_MULTIPLICITY 3)
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${OSTRA_ROOT} ${OSTRA_ROOT}/src)
    target_link_libraries(${name} INTERFACE ${M_DEPS})
  endif()
  if(name MATCHES "^engine_")
    set_property(GLOBAL APPEND PROPERTY OSTRA_ENGINE_MODULES ${name})
  elseif(name MATCHES "^game_")
    set_property(GLOBAL APPEND PROPERTY OSTRA_GAME_MODULES ${name})
  endif()
endfunction()

# ostra_test(<binary> LABEL <label> [DEPS ...]): one GoogleTest binary of every .cpp in the calling
# folder (not recursive), each test case registered with ctest under the label.
function(ostra_test name)
  cmake_parse_arguments(T "" "LABEL;TIMEOUT" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 120)
  endif()
  add_executable(${name} ${srcs})
  target_include_directories(${name} PRIVATE ${OSTRA_ROOT} ${OSTRA_ROOT}/src ${OSTRA_ROOT}/tests ${HTTPLIB_INCLUDE_DIR})
  target_link_libraries(${name} PRIVATE ${T_DEPS} GTest::gtest GTest::gmock GTest::gtest_main Threads::Threads PkgConfig::CPPHTTPLIB)
  target_compile_definitions(${name} PRIVATE OSTRA_SOURCE_DIR="${OSTRA_ROOT}" OSTRA_BINARY_DIR="${CMAKE_BINARY_DIR}")
  ostra_warnings(${name})
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES LABELS ${T_LABEL} TIMEOUT ${T_TIMEOUT}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
endfunction()

# Adds every immediate subfolder of the calling folder that has a CMakeLists.txt, in name order.
function(ostra_add_subfolders)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()
