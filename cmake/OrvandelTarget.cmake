# Warnings for our own targets; third-party headers come in as system headers.
function(orvandel_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(ORVANDEL_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# A library of one source folder: orvandel_library(name SOURCES ... LIBS ...)
function(orvandel_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  orvandel_warnings(${name})
endfunction()

# A program of the suite, built into the program folder.
function(orvandel_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  orvandel_warnings(${name})
  add_dependencies(${name} programfolder)
endfunction()

# A test executable: orvandel_test(name [GUI] SOURCES ... LIBS ...). GUI tests get a QApplication
# on the offscreen platform; every test sees the built program folder.
function(orvandel_test name)
  cmake_parse_arguments(ARG "GUI" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  if(ARG_GUI)
    target_link_libraries(${name} PRIVATE testsupport_gui)
  else()
    target_link_libraries(${name} PRIVATE testsupport_core)
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  orvandel_warnings(${name})
  # Test code is most of what the test build compiles and little of what its tests run:
  # unoptimised it compiles in about half the time, while the code under test keeps its flags.
  target_compile_options(${name} PRIVATE $<$<CONFIG:Debug>:-O0>)
  add_dependencies(${name} programfolder)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ORVANDEL_TEST_SOURCE_DIR=${CMAKE_SOURCE_DIR}/tests")
endfunction()
