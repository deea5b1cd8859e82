# Warnings for our own targets; third-party headers come in as system headers.
function(orvandel_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  # GCC 12 warns, falsely, of overlapping copies inside std::string's operator+ when it optimises.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  if(ORVANDEL_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# A library of one source folder: orvandel_library(name SOURCES ... LIBS ...)
function(orvandel_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  orvandel_source_batches(batches ${name} ${ORVANDEL_BATCH_SIZE} ${ARG_SOURCES})
  add_library(${name} STATIC ${batches})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  orvandel_warnings(${name})
  orvandel_batch_options(${name})
endfunction()

# In a batch a source is an included file, where a class holding a member of an anonymous
# namespace's type draws a warning meant for headers.
function(orvandel_batch_options target)
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
endfunction()

# A program of the suite, built into the program folder.
function(orvandel_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  orvandel_warnings(${name})
  add_dependencies(${name} programfolder)
endfunction()

# Sources compile a few files to a translation unit: most of a file's compile time goes on the
# same headers (Qt, the standard library, GoogleTest), so a batch compiles several times faster
# than its files one by one. Libraries take eight files to a batch; tests, unoptimised and rarely
# edited one at a time, thirty-two. A batch includes its files by a path relative to itself, so that
# another clone's build (CI's) still finds it in the compiler cache. File-local names (anonymous
# namespaces, statics) must therefore differ between the files of one folder.
set(ORVANDEL_BATCH_SIZE 8)
set(ORVANDEL_TEST_BATCH_SIZE 32)

function(orvandel_write_batch folder index text out)
  set(file ${folder}/batch${index}.cpp)
  set(old "")
  if(EXISTS ${file})
    file(READ ${file} old)
  endif()
  if(NOT old STREQUAL text)
    file(WRITE ${file} "${text}")  # rewritten only on change, so that nothing recompiles needlessly
  endif()
  set(${out} ${file} PARENT_SCOPE)
endfunction()

# A header's meta-object code compiles with its source in the batch, which has read the same
# headers already; AUTOMOC, finding the include, leaves it out of the target's separate translation
# unit of meta-object code, which would read them all once more.
function(orvandel_moc_include out header)
  set(line "")
  file(STRINGS ${header} macros REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE" LIMIT_COUNT 1)
  if(macros)
    get_filename_component(base ${header} NAME_WE)
    set(line "#include \"moc_${base}.cpp\"\n")
  endif()
  set(${out} "${line}" PARENT_SCOPE)
endfunction()

# Replaces the .cpp files of a source list by batches; the headers beside them stay listed, so
# that AUTOMOC, which looks for a source's header beside it, still finds the Q_OBJECT classes.
function(orvandel_source_batches out name size)
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/${name}_batches)
  set(result)
  set(text "")
  set(count 0)
  set(index 0)
  foreach(source IN LISTS ARGN)
    if(NOT source MATCHES "\\.cpp$")
      list(APPEND result ${source})
      continue()
    endif()
    get_filename_component(path ${source} ABSOLUTE)
    string(REGEX REPLACE "\\.cpp$" ".h" header ${path})
    file(RELATIVE_PATH relative ${folder} ${path})
    string(APPEND text "#include \"${relative}\"\n")
    if(EXISTS ${header})
      list(APPEND result ${header})
      orvandel_moc_include(moc ${header})
      string(APPEND text "${moc}")
    endif()
    math(EXPR count "${count} + 1")
    if(count EQUAL size)
      orvandel_write_batch(${folder} ${index} "${text}" batch)
      list(APPEND result ${batch})
      set(text "")
      set(count 0)
      math(EXPR index "${index} + 1")
    endif()
  endforeach()
  if(count GREATER 0)
    orvandel_write_batch(${folder} ${index} "${text}" batch)
    list(APPEND result ${batch})
  endif()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# The sanitizers look for faults in the code under test, which the libraries hold; instrumenting the
# test code itself as well would more than double its compile time. Its processes still run with the
# sanitizers' runtime (linked in), which sees every allocation (ORVANDEL_SANITIZER_RUNTIME tells test
# code that it may use the runtime's hooks). A function defined in a header (an inline member, a
# template) is compiled into the test code too, and the linker keeps the first copy it reads: the
# product libraries are therefore read first, whole, so that the code under test keeps its
# instrumented copies (scripts/uninstrumented.py checks every test program).
function(orvandel_uninstrumented target)
  if(ORVANDEL_SANITIZE)
    target_compile_options(${target} PRIVATE -fno-sanitize=all)
    target_compile_definitions(${target} PRIVATE ORVANDEL_SANITIZER_RUNTIME=1)
    # Once every library is defined (a deferred call reads its arguments when it runs).
    cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY [[${CMAKE_SOURCE_DIR}]] CALL orvandel_link_product_first [[${target}]])")
  endif()
endfunction()

# The static libraries of the build that a target links, directly or through others.
function(orvandel_static_libraries out target)
  set(found ${${out}})
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    get_target_property(linked ${target} LINK_LIBRARIES)
  else()
    get_target_property(linked ${target} INTERFACE_LINK_LIBRARIES)
  endif()
  foreach(library IN LISTS linked)
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" library "${library}")
    if(NOT TARGET ${library} OR library IN_LIST found)
      continue()
    endif()
    get_target_property(imported ${library} IMPORTED)
    get_target_property(type ${library} TYPE)
    if(imported)
      continue()
    endif()
    if(type STREQUAL "STATIC_LIBRARY" OR type STREQUAL "INTERFACE_LIBRARY")
      list(APPEND found ${library})  # an interface library only passes others on
      orvandel_static_libraries(found ${library})
    endif()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Links the product libraries (those built from outside tests/) that the target uses whole, before
# its own objects.
function(orvandel_link_product_first target)
  set(libraries)
  orvandel_static_libraries(libraries ${target})
  set(files)
  foreach(library IN LISTS libraries)
    get_target_property(type ${library} TYPE)
    get_target_property(folder ${library} SOURCE_DIR)
    if(type STREQUAL "INTERFACE_LIBRARY")
      continue()
    endif()
    set(tests ${CMAKE_SOURCE_DIR}/tests)
    cmake_path(IS_PREFIX tests "${folder}" inTests)
    if(NOT inTests)
      string(APPEND files " $<TARGET_FILE:${library}>")
    endif()
  endforeach()
  target_link_options(${target} PRIVATE "SHELL:-Wl,--whole-archive${files} -Wl,--no-whole-archive")
endfunction()

# Test code is most of what the test build compiles and little of what its tests run: unoptimised
# and uninstrumented it compiles in about half the time, while the code under test keeps its flags.
function(orvandel_test_code target)
  orvandel_warnings(${target})
  target_compile_options(${target} PRIVATE $<$<CONFIG:Debug>:-O0>)
  orvandel_uninstrumented(${target})
  orvandel_batch_options(${target})
endfunction()

# A test executable: orvandel_test(name [GUI] SOURCES ... LIBS ...). GUI tests get a QApplication
# on the offscreen platform; every test sees the built program folder.
function(orvandel_test name)
  cmake_parse_arguments(ARG "GUI" "" "SOURCES;LIBS" ${ARGN})
  orvandel_source_batches(batches ${name} ${ORVANDEL_TEST_BATCH_SIZE} ${ARG_SOURCES})
  add_executable(${name} ${batches})
  if(ARG_GUI)
    target_link_libraries(${name} PRIVATE testsupport_gui)
  else()
    target_link_libraries(${name} PRIVATE testsupport_core)
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  orvandel_test_code(${name})
  add_dependencies(${name} programfolder)
  orvandel_test_shards(${name} ${ARG_SOURCES})
endfunction()

# Where every test process writes its GoogleTest report, for scripts/testreport.py.
set(ORVANDEL_TEST_REPORTS ${CMAKE_BINARY_DIR}/tests/reports)

# A ctest entry that runs GoogleTest cases writes its report under its own name, and may run long.
# orvandel_test_entry(entry [DISPLAY]): a test on its own X server (DISPLAY) mostly waits for the X
# server and the window manager, so scripts/test.sh runs it (label "window") in a queue of its own,
# beside the core-bound entries.
function(orvandel_test_entry entry)
  set_property(TEST ${entry} APPEND PROPERTY ENVIRONMENT "GTEST_OUTPUT=xml:${ORVANDEL_TEST_REPORTS}/${entry}.xml")
  set_tests_properties(${entry} PROPERTIES TIMEOUT 1800)
  cmake_parse_arguments(ARG "DISPLAY" "" "" ${ARGN})
  if(ARG_DISPLAY)
    set_tests_properties(${entry} PROPERTIES LABELS window)
  endif()
endfunction()

# A ctest entry that runs a test program on an X server of its own (Xvfb, of the screen size given
# as WIDTHxHEIGHT) on the xcb platform, with the leak suppressions given and any further arguments:
# orvandel_display_test(entry program screen suppressions [argument...]).
function(orvandel_display_test entry program screen suppressions)
  add_test(NAME ${entry}
    COMMAND xvfb-run -a -s "-screen 0 ${screen}x24" $<TARGET_FILE:${program}> ${ARGN}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  set_tests_properties(${entry} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=xcb;ORVANDEL_TEST_SOURCE_DIR=${CMAKE_SOURCE_DIR}/tests;LSAN_OPTIONS=suppressions=${suppressions}")
  orvandel_test_entry(${entry} DISPLAY)
endfunction()

# Most of a test case's time in a process of its own goes on starting the process (the sanitizer
# runtime, Qt, fonts, and the browsers a process's cases share), so an executable's cases run a
# share to a process: one ctest entry per six sources, named <executable>_<k>of<n>, whose cases
# GoogleTest's sharding picks. Every case still sets up and tears down its own fixture (a browser
# harness gives each case the same fresh browser state); a failure names its case in the output
# and the report.
function(orvandel_test_shards name)
  set(sources ${ARGN})
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  list(LENGTH sources count)
  math(EXPR shards "(${count} + 5) / 6")
  foreach(index RANGE 1 ${shards})
    set(entry ${name}_${index}of${shards})
    math(EXPR shardIndex "${index} - 1")
    add_test(NAME ${entry} COMMAND ${name} WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    set_tests_properties(${entry} PROPERTIES ENVIRONMENT
      "GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${shardIndex};QT_QPA_PLATFORM=offscreen;ORVANDEL_TEST_SOURCE_DIR=${CMAKE_SOURCE_DIR}/tests")
    orvandel_test_entry(${entry})
  endforeach()
endfunction()
