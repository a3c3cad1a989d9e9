set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_CXX_FLAGS_RELEASE "-O2")

# Designated initialisers leave the fields they do not name at their defaults, which is the point of writing them.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Woverloaded-virtual -Werror)
# Runs repeat bit for bit only while the compiler leaves the arithmetic as it is written.
add_compile_options(-ffp-contract=off)
add_compile_definitions(GLM_FORCE_CTOR_INIT)

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # g++ 12 reports these inside the standard library and glm, after inlining, on sound code: memcpy within
    # std::string's own buffer (restrict, array-bounds, stringop-overflow) and the payload of an empty std::optional
    # (maybe-uninitialized). Each still fires at -O2 on this tree; try again with a newer compiler.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow)
endif()
# Both compilers take copying a small vector in a loop for a costly copy, and taking a reference is no cheaper.
add_compile_options(-Wno-range-loop-construct)

if(QUAYSTRIDE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer -g1)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
    set(CMAKE_CXX_FLAGS_RELEASE "-O1")
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # With relative paths every checkout shares one cache, precompiled headers included.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
