# Third-party libraries, all from Debian 12's packages.
find_package(PkgConfig REQUIRED)
find_package(SDL2 REQUIRED)
find_package(Bullet REQUIRED)
find_package(OpenAL REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(Freetype REQUIRED)
find_package(CURL REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(Boost 1.81 REQUIRED)
find_package(CLI11 REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(EGL REQUIRED IMPORTED_TARGET egl)
pkg_check_modules(RE2 REQUIRED IMPORTED_TARGET re2)

# Recast and Detour ship without a CMake config.
find_library(RECAST_LIB Recast REQUIRED)
find_library(DETOUR_LIB Detour REQUIRED)
find_library(DETOUR_CROWD_LIB DetourCrowd REQUIRED)
add_library(recastnavigation INTERFACE)
target_link_libraries(recastnavigation INTERFACE ${RECAST_LIB} ${DETOUR_LIB} ${DETOUR_CROWD_LIB})

# Fonts are looked up on this machine at configure time, never committed.
function(hemline_find_font var file)
  find_file(${var} ${file} PATHS /usr/share/fonts/truetype /usr/share/fonts/opentype
            PATH_SUFFIXES quicksand wqy materialdesignicons-webfont REQUIRED NO_DEFAULT_PATH)
endfunction()
hemline_find_font(HEMLINE_FONT_REGULAR Quicksand-Medium.ttf)
hemline_find_font(HEMLINE_FONT_BOLD Quicksand-Bold.ttf)
hemline_find_font(HEMLINE_FONT_CJK wqy-microhei.ttc)
hemline_find_font(HEMLINE_FONT_ICONS materialdesignicons-webfont.ttf)
