# One test program per test folder: every .cpp of the folder, discovered by CTest.
# Label "gui" marks a program that needs a display server.
function(bq_folder_test name)
  cmake_parse_arguments(ARG "" "" "LIBS;LABELS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE test_support ${ARG_LIBS} GTest::gtest GTest::gmock)
  bq_warnings(${name})
  # Under the sanitizers, the libraries with thread-local storage that the decode library, the
  # report engine and Qt's JPEG plugin bring in later (libjpeg; pixman under cairo) are loaded at
  # start-up, so that their storage is static: LeakSanitizer's tracer crashes at exit on dynamic
  # thread-local storage.
  if(BQ_SANITIZE)
    find_package(JPEG REQUIRED)
    pkg_check_modules(PIXMAN REQUIRED IMPORTED_TARGET pixman-1)
    target_link_libraries(${name} PRIVATE JPEG::JPEG PkgConfig::PIXMAN)
    target_link_options(${name} PRIVATE "LINKER:--no-as-needed")
  endif()
  set(properties ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  if(ARG_LABELS)
    list(APPEND properties LABELS "${ARG_LABELS}")
  endif()
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
    NO_PRETTY_VALUES
    PROPERTIES ${properties}
    DISCOVERY_TIMEOUT 60)
endfunction()
