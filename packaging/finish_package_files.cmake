# SPDX-FileCopyrightText: 2026 The Soratoko developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Run by CPack on the staged files before it packs them: what debhelper's
# dh_compress and dh_strip would do. Manual pages and changelogs are gzipped
# with -9n, as Debian policy asks (no name or time inside, so the package
# stays reproducible); CPack's stripping leaves .comment and .note behind.
set(root "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")

file(GLOB_RECURSE manual_pages "${root}/share/man/*")
file(GLOB changelogs "${root}/share/doc/*/changelog" "${root}/share/doc/*/changelog.*")
foreach(file IN LISTS manual_pages changelogs)
  if(NOT file MATCHES "\\.gz$")
    execute_process(COMMAND gzip -9n "${file}" COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()

file(GLOB_RECURSE files "${root}/*")
foreach(file IN LISTS files)
  if(IS_SYMLINK "${file}")
    continue()
  endif()
  file(READ "${file}" magic LIMIT 4 HEX)
  if(magic STREQUAL "7f454c46")
    execute_process(COMMAND "${CPACK_SORATOKO_STRIP}" --remove-section=.comment --remove-section=.note "${file}"
      COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()
