# Shared build helpers for the three programs.

# Warnings for our own code.
function(suite_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()

# Environment of every test. The programs speak the system's language; tests run in the C
# locale (German) whatever the machine's locale is, and choose English themselves where they
# test it. In a checked build, leaks inside system libraries that we cannot mend are listed,
# one commented line each, in scripts/lsan.supp.
set(SUITE_TEST_ENV "LANG=C.UTF-8" "LANGUAGE=" "LC_ALL=" "LC_MESSAGES=")
if(SUITE_SANITIZE OR SUITE_FUZZ)
  list(APPEND SUITE_TEST_ENV
      "ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1"
      "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/scripts/lsan.supp:print_suppressions=0"
      "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
endif()

# suite_gtest(<name> SOURCES ... LIBS ... [GL] [WORKING_DIRECTORY dir])
# A GoogleTest executable registered with CTest. Widget tests run on the offscreen
# platform; tests marked GL need a real X server with OpenGL and run under xvfb-run.
function(suite_gtest name)
  cmake_parse_arguments(T "GL" "WORKING_DIRECTORY" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main Threads::Threads)
  suite_warnings(${name})
  if(NOT T_WORKING_DIRECTORY)
    set(T_WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  endif()
  if(T_GL)
    add_test(NAME ${name}
             COMMAND xvfb-run -a -s "-screen 0 1280x1024x24" $<TARGET_FILE:${name}>
             WORKING_DIRECTORY ${T_WORKING_DIRECTORY})
    # xvfb-run -a picks a free display but can race with another instance.
    set_tests_properties(${name} PROPERTIES RESOURCE_LOCK xvfb TIMEOUT 900
                         ENVIRONMENT "${SUITE_TEST_ENV}")
  else()
    add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${T_WORKING_DIRECTORY})
    set(umgebung QT_QPA_PLATFORM=offscreen ${SUITE_TEST_ENV})
    set_tests_properties(${name} PROPERTIES TIMEOUT 900 ENVIRONMENT "${umgebung}")
  endif()
endfunction()

# suite_library(<name> [QT] GLOB <patterns...> [EXCLUDE <regex>] [LIBS <libs...>])
# A static library of the files matching the patterns (relative to the current folder); nothing
# when no file matches, so a layer can come later. QT turns on moc and rcc.
function(suite_library name)
  cmake_parse_arguments(L "QT" "EXCLUDE" "GLOB;LIBS" ${ARGN})
  list(TRANSFORM L_GLOB PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
  file(GLOB srcs CONFIGURE_DEPENDS ${L_GLOB})
  if(L_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "${L_EXCLUDE}")
  endif()
  if(NOT srcs)
    return()
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${L_LIBS})
  if(L_QT)
    set_target_properties(${name} PROPERTIES AUTOMOC ON AUTORCC ON)
  endif()
  suite_warnings(${name})
endfunction()

# suite_program(<name> <main source> <library>)
# The program, built into the program's build folder (build/<name>/<name>) and installed,
# once its main source exists.
function(suite_program name main lib)
  if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${main})
    return()
  endif()
  add_executable(${name} ${main})
  target_link_libraries(${name} PRIVATE ${lib})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  suite_warnings(${name})
  install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endfunction()

# suite_tests(<name> <folder> [QT] [GL] LIBS <libs...> [DEFS <definitions...>])
# The tests in <folder>/*.cpp as one GoogleTest program (see suite_gtest); nothing when the
# folder holds none. QT turns on moc for QObject classes in the tests.
function(suite_tests name folder)
  cmake_parse_arguments(T "QT;GL" "" "LIBS;DEFS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  if(T_GL)
    suite_gtest(${name} SOURCES ${srcs} LIBS ${T_LIBS} GL)
  else()
    suite_gtest(${name} SOURCES ${srcs} LIBS ${T_LIBS})
  endif()
  if(T_QT)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
  endif()
  if(T_DEFS)
    target_compile_definitions(${name} PRIVATE ${T_DEFS})
  endif()
endfunction()

# suite_fuzz(<name> <source> <corpus folder> LIBS <libs...>)
# A libFuzzer program for one outside input (only with SUITE_FUZZ) and a short CTest run of it
# from the seed corpus in the repository. New inputs it finds go to a folder in the build tree,
# so the repository's corpus stays as it is.
set(SUITE_FUZZ_SECONDS 60 CACHE STRING "Seconds each fuzz target runs under CTest")
function(suite_fuzz name source corpus)
  if(NOT SUITE_FUZZ)
    return()
  endif()
  cmake_parse_arguments(F "" "" "LIBS" ${ARGN})
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE ${F_LIBS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  suite_warnings(${name})
  set(funde ${CMAKE_CURRENT_BINARY_DIR}/${name}_funde)
  file(MAKE_DIRECTORY ${funde})
  add_test(NAME ${name}
           COMMAND ${name} -max_total_time=${SUITE_FUZZ_SECONDS} -timeout=10 -rss_limit_mb=2560
                   -print_final_stats=1 ${funde} ${CMAKE_CURRENT_SOURCE_DIR}/${corpus}
           WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  set_tests_properties(${name} PROPERTIES TIMEOUT 900 LABELS fuzz ENVIRONMENT "${SUITE_TEST_ENV}")
endfunction()

# suite_desktop(<program> <name> [MIME <file>])
# The program's place on the desktop, from <program>/data, under the id <SUITE_ID_PREFIX>.<name>:
# its desktop entry (<name>.desktop.in), the AppStream metainfo (<name>.metainfo.xml.in, with
# the project version, and the home page only when one is configured), its icon (icons/<name>.svg
# and icons/<name>-48/128/256.png into the hicolor theme), its manual page and, with MIME, a
# shared-mime-info package. Nothing without the program.
function(suite_desktop prog name)
  cmake_parse_arguments(D "" "MIME" "" ${ARGN})
  if(NOT TARGET ${prog})
    return()
  endif()
  set(d ${CMAKE_CURRENT_SOURCE_DIR}/data)
  set(SUITE_ID ${SUITE_ID_PREFIX}.${name})
  set(SUITE_METAINFO_URLS "")
  set(SUITE_METAINFO_SCREENSHOTS "")
  if(SUITE_HOMEPAGE)
    string(REGEX REPLACE "/+$" "" seite "${SUITE_HOMEPAGE}")
    set(SUITE_METAINFO_URLS "  <url type=\"homepage\">${SUITE_HOMEPAGE}</url>\n")
    # The home page serves the screenshots as screenshots/<program>.png.
    set(SUITE_METAINFO_SCREENSHOTS "  <screenshots>\n    <screenshot type=\"default\">\n      <image>${seite}/screenshots/${prog}.png</image>\n    </screenshot>\n  </screenshots>\n")
  endif()
  set(aus ${CMAKE_CURRENT_BINARY_DIR}/desktop)
  configure_file(${d}/${name}.desktop.in ${aus}/${SUITE_ID}.desktop @ONLY)
  configure_file(${d}/${name}.metainfo.xml.in ${aus}/${SUITE_ID}.metainfo.xml @ONLY)
  install(FILES ${aus}/${SUITE_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${aus}/${SUITE_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${d}/icons/${name}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
          RENAME ${SUITE_ID}.svg)
  foreach(s 48 128 256)
    install(FILES ${d}/icons/${name}-${s}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${s}x${s}/apps RENAME ${SUITE_ID}.png)
  endforeach()
  if(D_MIME)
    install(FILES ${d}/${D_MIME} DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
  endif()
  suite_manpage(${prog})
endfunction()
