# The layers of the game, lowest first. Each layer is an object library built
# from its folders under src/, and links only the layer below it (and so every
# layer below that). A layer's sources see the headers of its own folders and
# of the layers below, and no others: build/layers/NAME/ holds a link to each
# of those folders and is the layer's only include root, so an include of a
# higher layer's header does not compile.
#
# Components register themselves at static initialisation, so programs link
# the layers' objects whole: emberfrost_objects brings every layer's objects
# and the include roots of the top layer.

set(EMBERFROST_LAYERS)
set(EMBERFROST_LAYER_FOLDERS)

# emberfrost_layer(NAME FOLDERS folder... [LIBRARIES lib...])
# Adds the layer NAME, above the layers added before it.
function(emberfrost_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 LAYER "" "" "FOLDERS;LIBRARIES")
  set(folders ${EMBERFROST_LAYER_FOLDERS} ${LAYER_FOLDERS})
  set(root ${CMAKE_BINARY_DIR}/layers/${name})
  file(MAKE_DIRECTORY ${root})
  foreach(folder ${folders})
    if(NOT EXISTS ${root}/${folder})
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
    endif()
  endforeach()

  set(sources)
  foreach(folder ${LAYER_FOLDERS})
    file(GLOB_RECURSE folder_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp)
    list(APPEND sources ${folder_sources})
  endforeach()
  list(REMOVE_ITEM sources ${CMAKE_SOURCE_DIR}/src/app/main.cpp)

  set(target emberfrost_${name})
  add_library(${target} OBJECT ${sources})
  target_include_directories(${target} PUBLIC ${root})
  if(EMBERFROST_LAYERS)
    list(GET EMBERFROST_LAYERS -1 below)
    target_link_libraries(${target} PUBLIC ${below})
  endif()
  if(LAYER_LIBRARIES)
    target_link_libraries(${target} PUBLIC ${LAYER_LIBRARIES})
  endif()

  set(EMBERFROST_LAYERS ${EMBERFROST_LAYERS} ${target} PARENT_SCOPE)
  set(EMBERFROST_LAYER_FOLDERS ${folders} PARENT_SCOPE)
endfunction()

emberfrost_layer(platform FOLDERS platform
  LIBRARIES PkgConfig::BOX2D PkgConfig::SDL2 SQLite::SQLite3 CURL::libcurl
            nlohmann_json::nlohmann_json Threads::Threads)
target_compile_definitions(emberfrost_platform PUBLIC EMBERFROST_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
emberfrost_layer(mechanisms FOLDERS mechanisms)
emberfrost_layer(gameplay FOLDERS gameplay)
emberfrost_layer(menus_ads FOLDERS menus ads)
emberfrost_layer(diagnostics FOLDERS diagnostics)
emberfrost_layer(app FOLDERS app)

add_library(emberfrost_objects INTERFACE)
foreach(layer ${EMBERFROST_LAYERS})
  target_sources(emberfrost_objects INTERFACE $<TARGET_OBJECTS:${layer}>)
endforeach()
target_link_libraries(emberfrost_objects INTERFACE emberfrost_app)
