# The libFuzzer targets under fuzz/, built only with -DEMBERFROST_FUZZ=ON and
# clang (scripts/fuzz configures such a build). Every object of the game is
# built with AddressSanitizer and UndefinedBehaviorSanitizer and coverage for
# the fuzzer; each fuzz/NAME.cpp becomes the fuzzer NAME.
option(EMBERFROST_FUZZ "Build the libFuzzer targets under fuzz/ (clang only)" OFF)
if(EMBERFROST_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "EMBERFROST_FUZZ needs clang++ (found ${CMAKE_CXX_COMPILER_ID}); "
                        "configure with -DCMAKE_CXX_COMPILER=clang++ or run scripts/fuzz")
  endif()
  set(EMBERFROST_FUZZ_SANITIZERS -fsanitize=address,undefined -fno-sanitize-recover=undefined)
  foreach(layer ${EMBERFROST_LAYERS})
    target_compile_options(${layer} PUBLIC -fsanitize=fuzzer-no-link ${EMBERFROST_FUZZ_SANITIZERS}
                                           -fno-omit-frame-pointer)
  endforeach()
  target_link_options(emberfrost_objects INTERFACE ${EMBERFROST_FUZZ_SANITIZERS})
  file(GLOB EMBERFROST_FUZZERS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/*.cpp)
  add_custom_target(fuzzers)
  foreach(fuzz_source ${EMBERFROST_FUZZERS})
    get_filename_component(fuzz_name ${fuzz_source} NAME_WE)
    add_executable(${fuzz_name} ${fuzz_source})
    target_link_libraries(${fuzz_name} PRIVATE emberfrost_objects)
    target_link_options(${fuzz_name} PRIVATE -fsanitize=fuzzer)
    add_dependencies(fuzzers ${fuzz_name})
  endforeach()
endif()

# A short run of every fuzz target (15 s each) in the suite of the ordinary
# build, in a clang build of its own (beside this one unless
# EMBERFROST_FUZZ_BUILD_DIR names another, such as the one scripts/fuzz uses);
# skipped when no clang++ of version 15 or later is installed.
if(NOT EMBERFROST_FUZZ)
  set(EMBERFROST_FUZZ_BUILD_DIR ${CMAKE_BINARY_DIR}/fuzz-clang CACHE PATH
      "The clang build that the suite's short fuzz run builds and runs in")
  add_test(NAME fuzz_short COMMAND ${CMAKE_SOURCE_DIR}/scripts/fuzz --seconds 15
           WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
  set_tests_properties(fuzz_short PROPERTIES
    ENVIRONMENT "FUZZ_BUILD_DIR=${EMBERFROST_FUZZ_BUILD_DIR}"
    SKIP_RETURN_CODE 77 TIMEOUT 3600)
endif()
