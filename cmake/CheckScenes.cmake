# Every scene file under data/scenes/ is checked by the binary, one test each:
# a scene with a bad setting fails the test run with the message of the check.
file(GLOB EMBERFROST_SCENE_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/scenes/*.tmj)
foreach(scene_file ${EMBERFROST_SCENE_FILES})
  get_filename_component(scene_name ${scene_file} NAME_WLE)
  add_test(NAME check_scene_${scene_name}
           COMMAND $<TARGET_FILE:emberfrost> --check-scene ${scene_file}
           WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
endforeach()
