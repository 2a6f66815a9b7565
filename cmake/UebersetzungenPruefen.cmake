# Called by suite_translations (cmake -P): is every text of the sources translated, and does
# every translation still have its text? Fails the build with the texts concerned.
file(MAKE_DIRECTORY ${ARBEIT})
set(fehler "")
foreach(ts IN LISTS TS)
  get_filename_component(name ${ts} NAME)
  set(kopie ${ARBEIT}/${name})
  file(COPY_FILE ${ts} ${kopie})
  execute_process(
    COMMAND ${LUPDATE} -silent -locations none -no-ui-lines -extensions cpp,h @${LISTE} -ts ${kopie}
    RESULT_VARIABLE ergebnis OUTPUT_VARIABLE ausgabe ERROR_VARIABLE ausgabe)
  if(NOT ergebnis EQUAL 0)
    message(FATAL_ERROR "lupdate scheiterte für ${name}:\n${ausgabe}")
  endif()
  file(READ ${kopie} inhalt)
  # One message element per match: its source text and the kind of gap.
  string(REGEX MATCHALL "<message>[^<]*<source>[^<]*</source>[^<]*(<comment>[^<]*</comment>[^<]*)?<translation type=\"(unfinished|vanished|obsolete)\""
         luecken "${inhalt}")
  foreach(luecke IN LISTS luecken)
    string(REGEX REPLACE ".*<source>([^<]*)</source>.*type=\"([a-z]+)\".*" "  \\2: \\1" zeile
           "${luecke}")
    string(APPEND fehler "${name}${zeile}\n")
  endforeach()
  # Messages of other shapes (plural forms, comments for the translator) count as well.
  string(REGEX MATCHALL "<translation type=\"(unfinished|vanished|obsolete)\"" alle "${inhalt}")
  list(LENGTH alle n_alle)
  list(LENGTH luecken n_luecken)
  if(n_alle GREATER n_luecken)
    math(EXPR n_weitere "${n_alle} - ${n_luecken}")
    string(APPEND fehler "${name}: ${n_weitere} weitere unfertige oder entfallene Einträge\n")
  endif()
endforeach()
if(fehler)
  message(FATAL_ERROR
          "Übersetzungen unvollständig (neue deutsche Texte brauchen ihren englischen, "
          "entfallene Texte müssen aus der .ts-Datei; --target <programm>_uebersetzungen_auffrischen "
          "gleicht die .ts-Datei an):\n${fehler}")
endif()
file(TOUCH ${STEMPEL})
