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

# In the ordinary build, with the tests: each fuzz target also becomes a small
# program, NAME_inputs, that runs the target on the inputs it is fuzzed from
# (the game's own files of its kind and fuzz/seeds/NAME), the inputs that once
# failed (fuzz/crashes/NAME) and a fixed number of inputs mutated from them
# (fuzz/standalone/FuzzInputs.cpp), as the test FuzzInputs.NAME. It takes a few
# seconds beside the other tests; the long coverage-guided runs under the
# sanitizers are scripts/fuzz's.
if(NOT EMBERFROST_FUZZ AND TARGET emberfrost_tests)
  file(GLOB FUZZ_SCENE_INPUTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/scenes/*.tmj)
  file(GLOB FUZZ_SCRIPT_INPUTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/replays/*.json
                                                 ${CMAKE_SOURCE_DIR}/data/replays/two-players/*.json)
  file(GLOB FUZZ_ANIMATION_INPUTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/animations/*.json
                                                    ${CMAKE_SOURCE_DIR}/tests/data/animations/*.json)
  # The game's files of each target's kind, and how many mutated inputs each
  # runs: about as many as take one to two seconds on one core.
  set(FUZZ_INPUTS_scene_fuzz ${FUZZ_SCENE_INPUTS})
  set(FUZZ_MUTATIONS_scene_fuzz 10000)
  set(FUZZ_INPUTS_input_script_fuzz ${FUZZ_SCRIPT_INPUTS})
  set(FUZZ_MUTATIONS_input_script_fuzz 100000)
  set(FUZZ_INPUTS_animation_fuzz ${FUZZ_ANIMATION_INPUTS})
  set(FUZZ_MUTATIONS_animation_fuzz 100000)
  set(FUZZ_INPUTS_store_fuzz)
  set(FUZZ_MUTATIONS_store_fuzz 1000)
  file(GLOB EMBERFROST_FUZZERS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/*.cpp)
  foreach(fuzz_source ${EMBERFROST_FUZZERS})
    get_filename_component(fuzz_name ${fuzz_source} NAME_WE)
    add_executable(${fuzz_name}_inputs ${fuzz_source} ${CMAKE_SOURCE_DIR}/fuzz/standalone/FuzzInputs.cpp)
    target_link_libraries(${fuzz_name}_inputs PRIVATE emberfrost_objects)
    set(fuzz_inputs ${FUZZ_INPUTS_${fuzz_name}})
    foreach(folder seeds crashes)
      if(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/fuzz/${folder}/${fuzz_name})
        list(APPEND fuzz_inputs ${CMAKE_SOURCE_DIR}/fuzz/${folder}/${fuzz_name})
      endif()
    endforeach()
    set(fuzz_mutations ${FUZZ_MUTATIONS_${fuzz_name}})
    if(NOT fuzz_mutations)
      set(fuzz_mutations 1000)
    endif()
    add_test(NAME FuzzInputs.${fuzz_name}
             COMMAND ${fuzz_name}_inputs --mutations ${fuzz_mutations}
                     --crash-dir ${CMAKE_BINARY_DIR}/fuzz-inputs/${fuzz_name} ${fuzz_inputs}
             WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
    set_tests_properties(FuzzInputs.${fuzz_name} PROPERTIES
      ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=dummy" COST 50)
  endforeach()
endif()
