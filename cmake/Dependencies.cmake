# Every outside library comes from Debian packages (scripts/setup.sh installs them).
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
# The art generator draws with cairo.
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)
find_package(box2d CONFIG REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(OpenSSL 3 REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(CLI11 2 CONFIG REQUIRED)
find_package(spdlog 1.10 CONFIG REQUIRED)
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
find_package(Threads REQUIRED)
# The network backend: HTTP on both ends (cpp-httplib, with TLS through OpenSSL) and
# PostgreSQL through libpqxx on the server.
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(PQXX REQUIRED IMPORTED_TARGET libpqxx)
if(QUOMB_BUILD_TESTS)
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()
if(QUOMB_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
