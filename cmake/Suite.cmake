# Shared build helpers for the three programs.

# Warnings for our own code.
function(suite_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()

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
    set_tests_properties(${name} PROPERTIES RESOURCE_LOCK xvfb TIMEOUT 600)
  else()
    add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${T_WORKING_DIRECTORY})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 600)
  endif()
endfunction()
