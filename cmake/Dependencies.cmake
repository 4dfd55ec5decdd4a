# Every outside library the project links, found once here.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(glm REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(CURL REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(CLI11 REQUIRED)
find_package(SDL2 REQUIRED)
find_package(SDL2_ttf REQUIRED)
find_package(SDL2_mixer REQUIRED)
set(OpenGL_GL_PREFERENCE GLVND)
find_package(OpenGL REQUIRED)
# Debian's BulletConfig.cmake is broken; pkg-config works.
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
# SQLite and stb are linked from their static archives where the system has them (Debian's
# libsqlite3-dev and libstb-dev ship both): every shared library the headless program binds
# costs its start the loader's symbol look-ups for the library's own relocations (2.2 M of
# the 91 M instructions of a whole level went to these two). -DMB_STATIC_OUTSIDE_LIBS=OFF
# keeps the shared ones. Bullet, fmt and spdlog ship no static archive.
option(MB_STATIC_OUTSIDE_LIBS "link SQLite and stb from their static archives when present" ON)
if(MB_STATIC_OUTSIDE_LIBS)
  find_library(MB_SQLITE3_ARCHIVE NAMES libsqlite3.a)
  if(MB_SQLITE3_ARCHIVE)
    set_target_properties(SQLite::SQLite3 PROPERTIES IMPORTED_LOCATION "${MB_SQLITE3_ARCHIVE}"
      INTERFACE_LINK_LIBRARIES "m;Threads::Threads;${CMAKE_DL_LIBS}")
  endif()
  find_library(MB_STB_ARCHIVE NAMES libstb.a)
  if(MB_STB_ARCHIVE)
    set_target_properties(PkgConfig::STB PROPERTIES INTERFACE_LINK_LIBRARIES "${MB_STB_ARCHIVE};m")
  endif()
endif()
if(MB_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(MB_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
