# One version, the addresses of the project, and the Debian package of the three programs.
#
# The project version (project() at the top) is the only place a version is written: the
# package, the metainfo <release>, the manual pages and the version line the programs show
# all take it from here; the Debian changelog's newest entry must name it (checked below).
# Home page and support address are unset by default: then no link, no address and no URL
# appears anywhere, rather than a made-up one.

set(SUITE_HOMEPAGE "" CACHE STRING "Home page of the project (https://...); empty: none is shown")
set(SUITE_SUPPORT_ADDRESS "" CACHE STRING "Support e-mail address; empty: none is shown")
set(SUITE_ID_PREFIX "org.example" CACHE STRING
    "Reverse-DNS prefix of the desktop ids (<prefix>.Ondrivalsen, ...)")
set(SUITE_PACKAGE_RELEASE 1 CACHE STRING "Debian revision of the package (<version>-<revision>)")
# Day of the release, for the metainfo and the manual pages.
set(SUITE_RELEASE_DATE 2026-12-17)

# Both end up in C++ string literals, HTML and XML: only characters that need no escaping there.
if(SUITE_HOMEPAGE AND NOT SUITE_HOMEPAGE MATCHES "^https?://[A-Za-z0-9._~:/?#@!$()*+,;=%-]+$")
  message(FATAL_ERROR "SUITE_HOMEPAGE must be an http(s) address: ${SUITE_HOMEPAGE}")
endif()
if(SUITE_SUPPORT_ADDRESS AND NOT SUITE_SUPPORT_ADDRESS MATCHES
                             "^[A-Za-z0-9._%+-]+@[A-Za-z0-9-]+(\\.[A-Za-z0-9-]+)+$")
  message(FATAL_ERROR "SUITE_SUPPORT_ADDRESS must be an e-mail address: ${SUITE_SUPPORT_ADDRESS}")
endif()
if(NOT SUITE_ID_PREFIX MATCHES "^[a-z][a-z0-9_-]*(\\.[a-z][a-z0-9_-]*)+$")
  message(FATAL_ERROR "SUITE_ID_PREFIX must be a reverse-DNS name like org.example: ${SUITE_ID_PREFIX}")
endif()

set(SUITE_PACKAGE_VERSION ${PROJECT_VERSION}-${SUITE_PACKAGE_RELEASE})

# The package's Maintainer field (and the changelog's signature) needs an address. Without a
# configured one it names the reserved top-level domain .invalid, which says "no address" to
# any reader and mail program instead of pretending to be one.
if(SUITE_SUPPORT_ADDRESS)
  set(SUITE_MAINTAINER "Orvendahl <${SUITE_SUPPORT_ADDRESS}>")
else()
  set(SUITE_MAINTAINER "Orvendahl <keine-adresse@wellenoptik.invalid>")
endif()

# Debian's hardening flags (stack protector, _FORTIFY_SOURCE, format checks, relro, BIND_NOW)
# from dpkg-buildflags, for the build the package is made from (scripts/common.sh turns this on
# for build/). The compilers of Debian make position-independent executables by default.
# Debug and optimisation flags and the file-prefix map (which names the build folder and
# would keep ccache from sharing objects between clones) are left to CMake's build type.
option(SUITE_HARDENING "Build with the hardening flags of dpkg-buildflags" OFF)
if(SUITE_HARDENING AND NOT SUITE_SANITIZE AND NOT SUITE_FUZZ)
  find_program(SUITE_DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
  foreach(art CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
              ${SUITE_DPKG_BUILDFLAGS} --get ${art}
      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(FILTER flags EXCLUDE REGEX "^(-g.*|-O.*|-ffile-prefix-map=.*|-fdebug-prefix-map=.*)$")
    if(art STREQUAL "LDFLAGS")
      add_link_options(${flags})
    else()
      add_compile_options(${flags})
    endif()
  endforeach()
endif()

# suite_manpage(<program>): <program>/data/<program>.1 with the version filled in, compressed
# as Debian wants it, into share/man/man1.
function(suite_manpage prog)
  set(quelle ${CMAKE_CURRENT_SOURCE_DIR}/data/${prog}.1)
  if(NOT EXISTS ${quelle})
    return()
  endif()
  set(seite ${CMAKE_CURRENT_BINARY_DIR}/man/${prog}.1)
  configure_file(${quelle} ${seite} @ONLY)
  add_custom_command(OUTPUT ${seite}.gz
                     COMMAND gzip -9 -n -c ${seite} > ${seite}.gz
                     DEPENDS ${seite} VERBATIM)
  add_custom_target(${prog}_manpage ALL DEPENDS ${seite}.gz)
  install(FILES ${seite}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()

# The package's documents: copyright and the Debian changelog, whose newest entry must carry
# this version.
function(suite_package_docs)
  set(doc ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_PACKAGE_NAME})
  file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/changelog kopf LIMIT_COUNT 1)
  if(NOT kopf MATCHES "^${CPACK_PACKAGE_NAME} \\(([^)]+)\\) ")
    message(FATAL_ERROR "packaging/changelog: first line is not an entry of ${CPACK_PACKAGE_NAME}")
  endif()
  if(NOT CMAKE_MATCH_1 STREQUAL SUITE_PACKAGE_VERSION)
    message(FATAL_ERROR "packaging/changelog names ${CMAKE_MATCH_1}, the project is "
                        "${SUITE_PACKAGE_VERSION}: add an entry for the new version")
  endif()
  set(aus ${PROJECT_BINARY_DIR}/paket)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog ${aus}/changelog.Debian @ONLY)
  add_custom_command(OUTPUT ${aus}/changelog.Debian.gz
                     COMMAND gzip -9 -n -c ${aus}/changelog.Debian > ${aus}/changelog.Debian.gz
                     DEPENDS ${aus}/changelog.Debian VERBATIM)
  add_custom_target(package_changelog ALL DEPENDS ${aus}/changelog.Debian.gz)
  install(FILES ${aus}/changelog.Debian.gz ${PROJECT_SOURCE_DIR}/packaging/copyright
          DESTINATION ${doc})
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/lintian-overrides
          DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME ${CPACK_PACKAGE_NAME})
endfunction()
