# Third-party libraries, all from Debian 12's packages. Each lookup names the
# package that brings it, and a first configure on a new machine lists every
# missing package at once instead of stopping at the first.
set(HEMLINE_MISSING_PACKAGES "")

# find_package, noting `debian_package` as missing when it fails. A macro, so
# that the variables the lookup sets reach the caller.
macro(hemline_find name debian_package)
  find_package(${name} ${ARGN} QUIET)
  if(NOT ${name}_FOUND)
    list(APPEND HEMLINE_MISSING_PACKAGES ${debian_package})
  endif()
endmacro()

# pkg_check_modules into an imported target PkgConfig::<prefix>.
macro(hemline_pkg_config prefix module debian_package)
  if(PKG_CONFIG_FOUND)
    pkg_check_modules(${prefix} QUIET IMPORTED_TARGET ${module})
  endif()
  if(NOT ${prefix}_FOUND)
    list(APPEND HEMLINE_MISSING_PACKAGES ${debian_package})
  endif()
endmacro()

# find_library, find_path or find_file under `var`, noting the package when it fails.
macro(hemline_find_one command var debian_package)
  cmake_language(CALL ${command} ${var} ${ARGN})
  if(NOT ${var})
    list(APPEND HEMLINE_MISSING_PACKAGES ${debian_package})
  endif()
endmacro()

find_package(PkgConfig QUIET)
if(NOT PKG_CONFIG_FOUND)
  list(APPEND HEMLINE_MISSING_PACKAGES pkg-config)
endif()
find_package(Threads REQUIRED)
hemline_find(SDL2 libsdl2-dev)
hemline_find(Bullet libbullet-dev)
hemline_find(OpenAL libopenal-dev)
hemline_find(SQLite3 libsqlite3-dev)
hemline_find(Freetype libfreetype-dev)
hemline_find(CURL libcurl4-openssl-dev)
hemline_find(fmt libfmt-dev)
hemline_find(glm libglm-dev)
hemline_find(nlohmann_json nlohmann-json3-dev)
hemline_find(Boost libboost1.81-dev 1.81)
hemline_find(CLI11 libcli11-dev)
hemline_pkg_config(GLES glesv2 libgles-dev)
hemline_pkg_config(EGL egl libegl-dev)
hemline_pkg_config(RE2 re2 libre2-dev)
hemline_pkg_config(STB stb libstb-dev)
if(HEMLINE_TESTS)
  hemline_find(GTest libgtest-dev)
  hemline_find_one(find_path GMOCK_INCLUDE_DIR libgmock-dev gmock/gmock.h)
  hemline_find(benchmark libbenchmark-dev)
  hemline_find(Python3 python3 COMPONENTS Interpreter)
endif()

# Recast and Detour ship without a CMake config.
hemline_find_one(find_path RECAST_INCLUDE_DIR librecast-dev recastnavigation/Recast.h)
hemline_find_one(find_library RECAST_LIB librecast-dev Recast)
hemline_find_one(find_library DETOUR_LIB librecast-dev Detour)
hemline_find_one(find_library DETOUR_CROWD_LIB librecast-dev DetourCrowd)
add_library(recastnavigation INTERFACE)
target_link_libraries(recastnavigation INTERFACE ${RECAST_LIB} ${DETOUR_LIB} ${DETOUR_CROWD_LIB})

# Fonts are looked up on this machine at configure time, never committed.
macro(hemline_find_font var file debian_package)
  hemline_find_one(find_file ${var} ${debian_package} ${file}
                   PATHS /usr/share/fonts/truetype /usr/share/fonts/opentype
                   PATH_SUFFIXES quicksand wqy materialdesignicons-webfont NO_DEFAULT_PATH)
endmacro()
hemline_find_font(HEMLINE_FONT_REGULAR Quicksand-Medium.ttf fonts-quicksand)
hemline_find_font(HEMLINE_FONT_BOLD Quicksand-Bold.ttf fonts-quicksand)
hemline_find_font(HEMLINE_FONT_CJK wqy-microhei.ttc fonts-wqy-microhei)
hemline_find_font(HEMLINE_FONT_ICONS materialdesignicons-webfont.ttf fonts-materialdesignicons-webfont)

if(HEMLINE_MISSING_PACKAGES)
  list(REMOVE_DUPLICATES HEMLINE_MISSING_PACKAGES)
  list(JOIN HEMLINE_MISSING_PACKAGES " " missing)
  message(FATAL_ERROR "Missing Debian packages: ${missing}\n"
                      "Install them with: sudo apt-get install ${missing}\n"
                      "(./play and ./check install everything the project needs.)")
endif()
