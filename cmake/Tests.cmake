# The test suite and the benchmarks. They need GoogleTest, Google Benchmark and
# cpp-httplib, which the game itself does not: EMBERFROST_TESTS=ON (./test sets
# it) requires them, OFF leaves the tests out, and AUTO (the default) configures
# the tests when all three are installed and says so when they are not, so that
# the game builds on a machine without them (./play).
set(EMBERFROST_TESTS AUTO CACHE STRING "Configure the tests and benchmarks: ON, OFF or AUTO (when GoogleTest, Google Benchmark and cpp-httplib are installed)")
set_property(CACHE EMBERFROST_TESTS PROPERTY STRINGS AUTO ON OFF)

if(EMBERFROST_TESTS STREQUAL "AUTO")
  find_package(GTest QUIET)
  find_package(benchmark QUIET)
  pkg_check_modules(HTTPLIB QUIET IMPORTED_TARGET cpp-httplib)
  if(NOT GTest_FOUND OR NOT benchmark_FOUND OR NOT HTTPLIB_FOUND)
    message(STATUS "Tests and benchmarks left out: GoogleTest, Google Benchmark or cpp-httplib is missing "
                   "(scripts/setup --tests installs them)")
    return()
  endif()
elseif(EMBERFROST_TESTS)
  find_package(GTest REQUIRED)
  find_package(benchmark REQUIRED)
  pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
else()
  return()
endif()

enable_testing()
include(GoogleTest)

file(GLOB_RECURSE EMBERFROST_TESTS_SOURCES CONFIGURE_DEPENDS tests/*.cpp)
add_executable(emberfrost_tests ${EMBERFROST_TESTS_SOURCES})
# The helpers every test may use: #include "support/RunBinary.hpp".
target_include_directories(emberfrost_tests PRIVATE tests)
# The download tests serve pictures and lists from a local HTTP server.
target_link_libraries(emberfrost_tests PRIVATE emberfrost_objects finder_objects
  GTest::gtest GTest::gtest_main GTest::gmock PkgConfig::HTTPLIB)
target_compile_definitions(emberfrost_tests PRIVATE
  EMBERFROST_BINARY="$<TARGET_FILE:emberfrost>"
  REPLAY_FINDER_BINARY="$<TARGET_FILE:replay_finder>")
add_dependencies(emberfrost_tests emberfrost replay_finder)

# ctest starts tests in the order they are listed unless it has the times of an
# earlier run (Testing/Temporary/CTestCostData.txt), which a fresh build has
# not, so the long tests are given a cost: ctest starts the costliest first and
# fills the other cores with the short ones beside them, instead of ending with
# a few long tests alone. The solo searches of the levels are by far the
# longest (a level's two searches keep up to six processes busy: it counts as
# two processors, so that ctest does not start more work than the cores take);
# then the searches of the replay finder's own tests and the tests that play
# every level through the binary.
set(EMBERFROST_TEST_ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=dummy")
set(EMBERFROST_LONGEST_TESTS "Levels/LevelAlone.*")
set(EMBERFROST_LONG_TESTS "Fixtures/SoloTrick.*:Levels/FinderWins.*:Finder.*:SoloSearch.*:KeyValueStoreKill.*:EveryLevel/LevelWalks.*:Scenes/TiledResave.*:Levels/TrivialInputs.*")
gtest_discover_tests(emberfrost_tests
  TEST_FILTER "${EMBERFROST_LONGEST_TESTS}"
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
  PROPERTIES ENVIRONMENT "${EMBERFROST_TEST_ENVIRONMENT}" COST 1000 PROCESSORS 2
  DISCOVERY_TIMEOUT 60)
gtest_discover_tests(emberfrost_tests
  TEST_FILTER "${EMBERFROST_LONG_TESTS}"
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
  PROPERTIES ENVIRONMENT "${EMBERFROST_TEST_ENVIRONMENT}" COST 100
  DISCOVERY_TIMEOUT 60)
gtest_discover_tests(emberfrost_tests
  TEST_FILTER "-${EMBERFROST_LONGEST_TESTS}:${EMBERFROST_LONG_TESTS}"
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
  PROPERTIES ENVIRONMENT "${EMBERFROST_TEST_ENVIRONMENT}"
  DISCOVERY_TIMEOUT 60)

# Every scene file checked by the binary, one test each.
include(cmake/CheckScenes.cmake OPTIONAL)

# Each file under bench/ is its own Google Benchmark program.
file(GLOB EMBERFROST_BENCHES CONFIGURE_DEPENDS bench/*.cpp)
foreach(bench_source ${EMBERFROST_BENCHES})
  get_filename_component(bench_name ${bench_source} NAME_WE)
  add_executable(${bench_name} ${bench_source})
  target_link_libraries(${bench_name} PRIVATE emberfrost_objects benchmark::benchmark)
endforeach()

# The test files are built without optimisation: it halves the time they take
# to build (most of a fresh build's time), and what they run themselves is
# small beside the game's objects, which keep the build type's flags.
target_compile_options(emberfrost_tests PRIVATE -O0)

# The code follows .clang-format: the suite fails on a file laid out otherwise
# (scripts/format lays it out).
add_test(NAME code_layout COMMAND ${CMAKE_SOURCE_DIR}/scripts/format --check
         WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
