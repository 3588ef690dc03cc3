# Compiler flags, and the tools that make builds quick when they are installed.

# No contraction: the same seed must give the same run everywhere.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -ffp-contract=off)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC 12 raises these inside std::string and std::vector for sound code.
  add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds
                      -Wno-stringop-overflow -Wno-stringop-overread)
endif()
if(TUPSANOR_WERROR)
  add_compile_options(-Werror)
endif()

# Warnings are kept beside the objects, and ./check fails on them; -Werror would change every compile
# line, and so rebuild what ./play had built.
set(CMAKE_CXX_COMPILER_LAUNCHER "${CMAKE_CURRENT_LIST_DIR}/compile")
find_program(CCACHE ccache)
if(CCACHE)
  # No base folder: a precompiled header holds the absolute paths of its headers, and one made in
  # another checkout would clash with the same headers included from this one.
  list(APPEND CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_INODECACHE=1
       CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime "${CCACHE}")
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
add_link_options(-Wl,--as-needed)
