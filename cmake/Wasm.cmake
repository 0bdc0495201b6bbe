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
if(SORATOKO_WASM_CXX AND EXISTS ${SORATOKO_WASM_CXX_HEADERS} AND EXISTS ${SORATOKO_WASM_LIBRARIES}/libc++.a)
  set(SORATOKO_WASM_FOUND ON)
else()
  set(SORATOKO_WASM_FOUND OFF)
  message(WARNING "clang with wasi-libc and libc++ for wasm32 not found: the WebAssembly build is left out "
    "(packages clang-14 lld-14 wasi-libc libc++-14-dev-wasm32 libc++abi-14-dev-wasm32 libclang-rt-14-dev-wasm32)")
endif()

function(soratoko_add_wasm_module name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES")
  if(NOT SORATOKO_WASM_FOUND)
    return()
  endif()
  set(output ${CMAKE_CURRENT_BINARY_DIR}/${name}.wasm)
  set(sources ${SORATOKO_CORE_SOURCES} ${SORATOKO_SHEET_LAYOUT_SOURCES} ${arg_SOURCES})
  # One compiler run for every source: the module is rebuilt whenever any
  # of them or of the headers they may include changes.
  file(GLOB headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/core/*.h ${PROJECT_SOURCE_DIR}/src/sheet_layout/*.h)
  add_custom_command(OUTPUT ${output}
    COMMAND ${SORATOKO_WASM_CXX} --target=wasm32-wasi -std=c++20 -O2 -fno-exceptions
      -Wall -Wextra -isystem ${SORATOKO_WASM_CXX_HEADERS} -isystem ${SORATOKO_FAST_FLOAT_INCLUDE}
      -I${PROJECT_SOURCE_DIR}/src -mexec-model=reactor -fuse-ld=lld -Wl,--strip-debug -L${SORATOKO_WASM_LIBRARIES}
      ${sources} -lc++ -lc++abi -o ${output}
    DEPENDS ${sources} ${headers}
    COMMENT "Building ${name}.wasm with clang"
    VERBATIM)
  add_custom_target(${name} ALL DEPENDS ${output})
endfunction()
