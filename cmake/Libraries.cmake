find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

find_package(fmt CONFIG REQUIRED)
find_package(glm CONFIG REQUIRED)
find_package(nlohmann_json CONFIG REQUIRED)
find_package(CLI11 CONFIG REQUIRED)
find_package(SDL2 CONFIG REQUIRED)
find_package(OpenAL REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(Freetype REQUIRED)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2 egl)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
# Debian's CMake config for Bullet names paths that do not exist.
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)

# What only the engine's own .cpp files may see.
add_library(engine_libraries INTERFACE)
target_include_directories(engine_libraries SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(engine_libraries INTERFACE
    SDL2::SDL2 PkgConfig::GLES PkgConfig::BULLET PkgConfig::STB Recast Detour OpenAL::OpenAL SQLite::SQLite3
    Freetype::Freetype nlohmann_json::nlohmann_json Threads::Threads)
