# A layer is a library of every source below the current folder, less the folders and files of its kept code. It sees
# the layers and libraries given after its name.
#
#   add_layer(NAME [LIBRARY...] [EXCLUDE PATH...])
function(add_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "EXCLUDE")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  foreach(path IN LISTS layer_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${path}(/|$)")
  endforeach()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${layer_UNPARSED_ARGUMENTS})
endfunction()

# Kept code is what the game does not run but keeps whole and tested: a library that only the tests, the playtest
# driver and their scenes link. Its sources below PATHS are listed in its layer's EXCLUDE. One of them defines
# `registration`, a function with C linkage beside the static object that hands its types to the layer's
# RegisterTypes; whoever links the library links that object too.
#
#   add_kept_code(NAME REGISTRATION SYMBOL PATHS PATH... LIBRARIES LIBRARY...)
function(add_kept_code name)
  cmake_parse_arguments(PARSE_ARGV 1 kept "" "REGISTRATION" "PATHS;LIBRARIES")
  set(sources "")
  foreach(path IN LISTS kept_PATHS)
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${path})
      file(GLOB_RECURSE found CONFIGURE_DEPENDS ${path}/*.cpp)
      list(APPEND sources ${found})
    else()
      list(APPEND sources ${path})
    endif()
  endforeach()
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ${kept_LIBRARIES})
  target_link_options(${name} INTERFACE "LINKER:--undefined=${kept_REGISTRATION}")
endfunction()
