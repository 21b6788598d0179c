# Compiler settings shared by every target of the project.
function(dorvak_set_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                           -Wold-style-cast -Wcast-align -Woverloaded-virtual)
  if(DORVAK_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  target_compile_definitions(${target} PRIVATE QT_NO_CAST_TO_ASCII QT_NO_CAST_FROM_BYTEARRAY
                                               QT_USE_QSTRINGBUILDER QT_NO_CONTEXTLESS_CONNECT
                                               QT_NO_URL_CAST_FROM_STRING)
endfunction()

# dorvak_add_library(name SOURCES a.cpp a.h ... LINKS lib...)
# One static library of the folder it is declared in. Its consumers see the headers of
# this folder as "<folder>/<file>.h" and nothing else of the tree: the include root is a
# folder of the build that holds a single link to this source folder. A file that
# includes from a folder its library does not link fails to build.
function(dorvak_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  get_filename_component(ordner "${CMAKE_CURRENT_SOURCE_DIR}" NAME)
  set(wurzel "${PROJECT_BINARY_DIR}/include/${name}")
  file(MAKE_DIRECTORY "${wurzel}")
  if(NOT EXISTS "${wurzel}/${ordner}")
    file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}" "${wurzel}/${ordner}" SYMBOLIC)
  endif()
  target_include_directories(${name} PUBLIC "${wurzel}")
  target_link_libraries(${name} PUBLIC ${ARG_LINKS})
  dorvak_set_warnings(${name})
endfunction()

# dorvak_add_test(name SOURCES a.cpp b.cpp LIBS lib...)
# One Qt Test executable per unit, run by CTest on the offscreen platform.
function(dorvak_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE DORVAK_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures")
  dorvak_set_warnings(${name})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;QT_LOGGING_RULES=qt.qpa.*=false"
    TIMEOUT 600)
endfunction()
