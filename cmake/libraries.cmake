# The system libraries. tools/packages.txt names their Debian packages.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)

pkg_check_modules(PLATFORM_LIBS REQUIRED IMPORTED_TARGET
  sdl2 libpng SDL2_ttf fontconfig libunibreak openal sndfile theoradec ogg box2d yaml-cpp)
pkg_check_modules(GAME_LIBS REQUIRED IMPORTED_TARGET nlohmann_json zlib libcrypto)
