set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

add_compile_options(-Wall -Wextra -Wnon-virtual-dtor -Wno-missing-field-initializers -Werror)
add_link_options(-fuse-ld=mold)

# Relative paths let every checkout share one compiler cache.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

set(TRICKDECK_SANITIZE "" CACHE STRING "Sanitizers to build with, as for -fsanitize")
if(TRICKDECK_SANITIZE)
  add_compile_options(-fsanitize=${TRICKDECK_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${TRICKDECK_SANITIZE})
  add_library(sanitizer_setup STATIC ${CMAKE_CURRENT_LIST_DIR}/SanitizerSetup.cpp)
  link_libraries($<LINK_LIBRARY:WHOLE_ARCHIVE,sanitizer_setup>)
endif()
