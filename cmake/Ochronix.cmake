# Shared helpers for the subsystem folders.

# ochronix_library(NAME SOURCES ... DEPENDS ...)
# A static library of one subsystem folder. Headers are included by their path from
# the repository root ("core/connection.h"), so names never clash between folders.
# With SHARED the library is a file of its own beside the programs (used for the core, whose
# services - message service, settings - must be one instance for the program and druk alike).
function(ochronix_library name)
  cmake_parse_arguments(ARG "SHARED" "" "SOURCES;DEPENDS" ${ARGN})
  if(ARG_SHARED)
    add_library(${name} SHARED ${ARG_SOURCES})
  else()
    add_library(${name} STATIC ${ARG_SOURCES})
  endif()
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
endfunction()

# ochronix_test(NAME SOURCES ... DEPENDS ... [SERVER])
# One test executable run by CTest with an offscreen platform and isolated settings; its own
# user data folder, so template copies a user saved in the real one never change a test.
# With SERVER it is registered a second time against the private Firebird server
# that ./test.sh starts (the variant skips itself when no server is configured).
function(ochronix_test name)
  cmake_parse_arguments(ARG "SERVER" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE ochronix_testsupport ${ARG_DEPENDS})
  add_dependencies(${name} ochronix_test_template)
  set(env "QT_QPA_PLATFORM=offscreen;OCHRONIX_TEST_TEMPLATE=${OCHRONIX_TEST_TEMPLATE};OCHRONIX_SOURCE_DIR=${PROJECT_SOURCE_DIR};OCHRONIX_BIN_DIR=${OCHRONIX_BIN_DIR};XDG_DATA_HOME=${CMAKE_BINARY_DIR}/tests/user-data")
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env};OCHRONIX_TEST_SERVER=" LABELS embedded TIMEOUT 300)
  if(ARG_SERVER)
    add_test(NAME ${name}_server COMMAND ${name})
    set_tests_properties(${name}_server PROPERTIES ENVIRONMENT "${env};OCHRONIX_TEST_EXPECT_SERVER=1" LABELS server TIMEOUT 300)
  endif()
endfunction()

# ochronix_pdf(SOURCE OUTPUT)
# Generates a PDF document at build time from a Markdown (.md) or HTML source with the
# program's own ochronix-pdfgen (app/shell/help), so that no PDF is kept in the repository.
function(ochronix_pdf source output)
  get_filename_component(folder ${output} DIRECTORY)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:ochronix-pdfgen> ${source} ${output}
    DEPENDS ${source} ochronix-pdfgen
    COMMENT "Generating ${output}" VERBATIM)
endfunction()
