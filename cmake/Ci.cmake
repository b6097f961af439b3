# The whole test run in one build tree (the `ci` preset, which tools/test.sh runs): the game and
# its tests here and, in folders of this tree, three more builds of the same sources:
#   asan/   the game and every test under AddressSanitizer + UndefinedBehaviorSanitizer
#   tsan/   the game's threaded parts and their tests under ThreadSanitizer
#   fuzz/   the movie player's libFuzzer target (clang), its regressions and a minute of fuzzing
# They are built with this build, from its resource tree (copied, not generated again), and their
# tests join this tree's: one `ctest` runs every test of the four builds side by side, named
# asan.*, tsan.* and fuzz.* for theirs, and labelled by kind like the others.
include(ExternalProject)

# A sanitizer's build is optimised as its documentation advises (-O1) and keeps line tables only
# (-g1): enough for every report to name its lines, at half the compiling of a -O2 -g build, and the
# tests run no slower (most of their time is in the libraries, built without the sanitizer).
set(VESSANE_SANITIZED_BUILD
    -DCMAKE_BUILD_TYPE:STRING=RelWithDebInfo
    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO:STRING=-O1 -g1 -DNDEBUG"
    -DVESSANE_BENCH:BOOL=OFF
    -DVESSANE_WERROR:BOOL=${VESSANE_WERROR}
    -DVESSANE_RESOURCES_FROM:PATH=${CMAKE_BINARY_DIR}/Resources)

ExternalProject_Add(
  vessane_asan
  SOURCE_DIR ${CMAKE_SOURCE_DIR}
  BINARY_DIR ${CMAKE_BINARY_DIR}/asan
  CMAKE_CACHE_ARGS ${VESSANE_SANITIZED_BUILD} -DVESSANE_SANITIZE:STRING=address,undefined
                   "-DCMAKE_CXX_FLAGS:STRING=-fno-sanitize-recover=undefined -Wno-maybe-uninitialized"
                   -DVESSANE_TEST_PREFIX:STRING=asan.
  INSTALL_COMMAND ""
  BUILD_ALWAYS ON
  DEPENDS vessane_resources)

ExternalProject_Add(
  vessane_tsan
  SOURCE_DIR ${CMAKE_SOURCE_DIR}
  BINARY_DIR ${CMAKE_BINARY_DIR}/tsan
  CMAKE_CACHE_ARGS ${VESSANE_SANITIZED_BUILD} -DVESSANE_SANITIZE:STRING=thread
                   -DVESSANE_TEST_PREFIX:STRING=tsan. -DVESSANE_THREAD_TESTS_ONLY:BOOL=ON
  BUILD_COMMAND $(MAKE) loader_tests unit_tests vessane_resources
  INSTALL_COMMAND ""
  BUILD_ALWAYS ON
  DEPENDS vessane_resources)

ExternalProject_Add(
  vessane_fuzz
  SOURCE_DIR ${CMAKE_SOURCE_DIR}/tests/fuzz
  BINARY_DIR ${CMAKE_BINARY_DIR}/fuzz
  CMAKE_CACHE_ARGS -DCMAKE_CXX_COMPILER:FILEPATH=clang++-14
  INSTALL_COMMAND ""
  BUILD_ALWAYS ON)

# Their tests, read by ctest as folders of this tree's.
file(WRITE ${CMAKE_BINARY_DIR}/ci-tests.cmake "subdirs(asan tsan fuzz)\n")
set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY TEST_INCLUDE_FILES ${CMAKE_BINARY_DIR}/ci-tests.cmake)
