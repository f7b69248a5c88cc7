# Compiler flags shared by every target of the project.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  # Paths relative to the source tree, so that a fresh clone elsewhere (as CI
  # makes) hits the cache that an earlier build of another clone filled.
  set(HEMLINE_CCACHE env "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=1 "${CCACHE_PROGRAM}")
  set(CMAKE_CXX_COMPILER_LAUNCHER ${HEMLINE_CCACHE})
  set(CMAKE_C_COMPILER_LAUNCHER ${HEMLINE_CCACHE})
endif()

find_program(MOLD_PROGRAM mold)
if(MOLD_PROGRAM)
  add_link_options(-fuse-ld=mold)
endif()

# Money is computed in floats; contraction into fused multiply-adds would round
# differently on arm64 than here.
add_compile_options(-ffp-contract=off)

set(HEMLINE_WARNINGS -Wall -Wextra -Wpedantic -Werror -Wno-unused-parameter
    -Wno-gnu-zero-variadic-macro-arguments -Wno-c99-extensions -Wno-nested-anon-types
    -Wno-gnu-anonymous-struct)

if(HEMLINE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
if(HEMLINE_FUZZ)
  # Coverage for libFuzzer in every library; only the fuzz targets link its runtime.
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
if(HEMLINE_TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

# Declares one of the project's libraries from every source file below a folder.
function(hemline_library name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${dir}/*.cpp")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_compile_options(${name} PRIVATE ${HEMLINE_WARNINGS})
endfunction()
