# English beside German: the programs' German texts are the source texts of Qt's translation
# system; the English ones live in <program>/translations/<program>_en.ts in the repository.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

# suite_translations(<library> <program> TS <ts files> QUELLEN <folders>)
# Compiles the .ts files with lrelease into the library's resources (":/uebersetzungen/<name>.qm")
# and lets the library build only when the catalogues are complete: lupdate, run over the
# *.cpp and *.h of the QUELLEN folders into a copy of each .ts, must find no text without its
# English form (a new German text) and none that the sources no longer have.
# `cmake --build <dir> --target <program>_uebersetzungen_auffrischen` brings the .ts files in
# line with the sources; the new entries then wait for their English text.
function(suite_translations ziel programm)
  cmake_parse_arguments(PARSE_ARGV 2 U "" "" "TS;QUELLEN")
  if(NOT TARGET ${ziel})
    return()
  endif()
  list(TRANSFORM U_TS PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
  set(ablage ${CMAKE_CURRENT_BINARY_DIR}/uebersetzungen)
  set_source_files_properties(${U_TS} PROPERTIES OUTPUT_LOCATION ${ablage})
  qt_add_lrelease(${ziel} TS_FILES ${U_TS} QM_FILES_OUTPUT_VARIABLE qm_dateien
                  NO_GLOBAL_TARGET LRELEASE_OPTIONS -silent)
  qt_add_resources(${ziel} ${ziel}_uebersetzungen PREFIX /uebersetzungen BASE ${ablage}
                   FILES ${qm_dateien})

  set(quellen "")
  foreach(ordner IN LISTS U_QUELLEN)
    file(GLOB_RECURSE gefunden CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${ordner}/*.cpp
         ${CMAKE_CURRENT_SOURCE_DIR}/${ordner}/*.h)
    list(APPEND quellen ${gefunden})
  endforeach()
  list(SORT quellen)
  set(liste ${CMAKE_CURRENT_BINARY_DIR}/${programm}_uebersetzungsquellen.lst)
  list(JOIN quellen "\n" inhalt)
  file(CONFIGURE OUTPUT ${liste} CONTENT "${inhalt}\n" @ONLY)

  set(stempel ${CMAKE_CURRENT_BINARY_DIR}/${programm}_uebersetzungen_vollstaendig)
  add_custom_command(
    OUTPUT ${stempel}
    COMMAND ${CMAKE_COMMAND} -DLUPDATE=$<TARGET_FILE:Qt6::lupdate> -DLISTE=${liste}
            "-DTS=${U_TS}" -DARBEIT=${CMAKE_CURRENT_BINARY_DIR}/uebersetzungen_pruefung
            -DSTEMPEL=${stempel} -P ${PROJECT_SOURCE_DIR}/cmake/UebersetzungenPruefen.cmake
    DEPENDS ${U_TS} ${quellen} ${liste} ${PROJECT_SOURCE_DIR}/cmake/UebersetzungenPruefen.cmake
    COMMENT "Übersetzungen von ${programm} auf Vollständigkeit prüfen"
    VERBATIM)
  add_custom_target(${programm}_uebersetzungen_pruefen DEPENDS ${stempel})
  add_dependencies(${ziel} ${programm}_uebersetzungen_pruefen)

  add_custom_target(${programm}_uebersetzungen_auffrischen
    COMMAND $<TARGET_FILE:Qt6::lupdate> -silent -locations none -no-obsolete -no-ui-lines
            -extensions cpp,h @${liste} -ts ${U_TS}
    COMMENT "Übersetzungsdateien von ${programm} an die Quellen anpassen"
    VERBATIM)
endfunction()
