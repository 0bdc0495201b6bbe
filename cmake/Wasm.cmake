# SPDX-FileCopyrightText: 2026 The Soratoko developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The core built for the browser: wasm32 with Debian's clang, wasi-libc and
# libc++, beside the main build. libc++ for wasm32 here has no exceptions,
# and the core throws none: its errors are values (core/outcome.h).
#
#   soratoko_add_wasm_module(NAME SOURCES source...)
# makes NAME.wasm in the current build folder from the core, the sheet layout
# and the sources given, as a reactor: the page calls _initialize once, then
# the functions marked export_name. Which imports it has is for the page to
# check (only those it provides may be there).

find_program(SORATOKO_WASM_CXX NAMES clang++-14 clang++)
set(SORATOKO_WASM_CXX_HEADERS /usr/lib/llvm-14/include/wasm32-wasi/c++/v1)
set(SORATOKO_WASM_LIBRARIES /usr/lib/wasm32-wasi)
if(WIN32)
  set(SORATOKO_WASM_FOUND OFF) # the Windows build has no web page
elseif(SORATOKO_WASM_CXX AND EXISTS ${SORATOKO_WASM_CXX_HEADERS} AND EXISTS ${SORATOKO_WASM_LIBRARIES}/libc++.a)
  set(SORATOKO_WASM_FOUND ON)
else()
  set(SORATOKO_WASM_FOUND OFF)
  message(WARNING "clang with wasi-libc and libc++ for wasm32 not found: the WebAssembly build is left out "
    "(packages clang-14 lld-14 wasi-libc libc++-14-dev-wasm32 libc++abi-14-dev-wasm32 libclang-rt-14-dev-wasm32)")
endif()

# Each source is compiled once, into wasm_objects/ in the build folder, with
# the headers it includes as its dependencies; the modules that share the
# core and the sheet layout share their objects. Returns the objects in
# OBJECTS and the targets that build them in TARGETS.
function(soratoko_wasm_objects objects_out targets_out)
  set(objects "")
  set(targets "")
  foreach(source IN LISTS ARGN)
    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${source})
    set(object ${PROJECT_BINARY_DIR}/wasm_objects/${relative}.o)
    string(MAKE_C_IDENTIFIER ${relative} name)
    set(target wasm_object_${name})
    if(NOT TARGET ${target})
      get_filename_component(folder ${object} DIRECTORY)
      file(MAKE_DIRECTORY ${folder})
      add_custom_command(OUTPUT ${object}
        COMMAND ${SORATOKO_WASM_CXX} --target=wasm32-wasi -std=c++20 -O2 -fno-exceptions
          -Wall -Wextra -isystem ${SORATOKO_WASM_CXX_HEADERS} -isystem ${SORATOKO_FAST_FLOAT_INCLUDE}
          -I${PROJECT_SOURCE_DIR}/src -MD -MF ${object}.d -c ${source} -o ${object}
        DEPENDS ${source}
        DEPFILE ${object}.d
        COMMENT "Compiling ${relative} for wasm32"
        VERBATIM)
      # A custom command's output is built by a target of the folder that
      # made it; the modules in other folders depend on that target.
      add_custom_target(${target} DEPENDS ${object})
    endif()
    list(APPEND objects ${object})
    list(APPEND targets ${target})
  endforeach()
  set(${objects_out} ${objects} PARENT_SCOPE)
  set(${targets_out} ${targets} PARENT_SCOPE)
endfunction()

function(soratoko_add_wasm_module name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES")
  if(NOT SORATOKO_WASM_FOUND)
    return()
  endif()
  set(output ${CMAKE_CURRENT_BINARY_DIR}/${name}.wasm)
  soratoko_wasm_objects(objects object_targets ${SORATOKO_CORE_SOURCES} ${SORATOKO_SHEET_LAYOUT_SOURCES} ${arg_SOURCES})
  add_custom_command(OUTPUT ${output}
    COMMAND ${SORATOKO_WASM_CXX} --target=wasm32-wasi -mexec-model=reactor -fuse-ld=lld -Wl,--strip-debug
      -L${SORATOKO_WASM_LIBRARIES} ${objects} -lc++ -lc++abi -o ${output}
    DEPENDS ${objects}
    COMMENT "Linking ${name}.wasm with clang"
    VERBATIM)
  add_custom_target(${name} ALL DEPENDS ${output})
  add_dependencies(${name} ${object_targets})
endfunction()
