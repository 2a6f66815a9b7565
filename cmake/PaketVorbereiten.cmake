# Run by CPack after the files are staged and before they are packed: the stripped programs
# still carry the compiler's identification (.comment) and an empty .note section, which an
# installed program does not need.
find_program(STRIP_PROGRAMM strip REQUIRED)
file(GLOB_RECURSE programme ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/bin/*)
if(NOT programme)
  file(GLOB_RECURSE programme ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/bin/*)
endif()
foreach(p IN LISTS programme)
  execute_process(COMMAND ${STRIP_PROGRAMM} --remove-section=.comment --remove-section=.note ${p}
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()
