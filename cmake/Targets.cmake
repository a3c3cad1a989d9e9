# Library headers only: a project header in here would rebuild everything at each edit.
set(QUAYSTRIDE_COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <functional> <map> <memory> <optional> <span> <string> <string_view>
    <unordered_map> <vector> <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")

add_library(common_headers OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
target_link_libraries(common_headers PRIVATE fmt::fmt glm::glm)
target_precompile_headers(common_headers PRIVATE ${QUAYSTRIDE_COMMON_HEADERS})

function(quaystride_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Sets `result` to a folder that holds only `folder`, under its own name: the include root of one layer. A target that
# is given it, or links a target that was, can include "engine/..." and nothing beside it, so that an include against
# the direction of the layers fails to compile.
function(quaystride_include_root result name folder)
    set(root ${PROJECT_BINARY_DIR}/layers/${name})
    cmake_path(GET folder FILENAME leaf)
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${leaf} SYMBOLIC)
    set(${result} ${root} PARENT_SCOPE)
endfunction()

# A static library of every .cpp below `folder`, which others include by the folder's name; further arguments go to
# target_link_libraries, and what it links PUBLIC is what it, and whoever links it, may include.
function(quaystride_library name folder)
    quaystride_sources(sources ${folder})
    quaystride_include_root(root ${name} ${folder})
    add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/empty.cpp)
    target_include_directories(${name} PUBLIC ${root})
    target_link_libraries(${name} ${ARGN})
    target_precompile_headers(${name} REUSE_FROM common_headers)
endfunction()

function(quaystride_program name folder)
    quaystride_sources(sources ${folder})
    if(NOT sources)
        return()
    endif()
    quaystride_include_root(root ${name} ${folder})
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE ${root})
    target_link_libraries(${name} PRIVATE ${ARGN})
    target_precompile_headers(${name} REUSE_FROM common_headers)
endfunction()
