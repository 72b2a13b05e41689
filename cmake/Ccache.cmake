# Compiles through ccache when it is installed. Every clean clone (CI, the
# fresh-clone test) lives in a folder of its own, so ccache is told the
# checkout's top folder: paths below it are hashed as relative paths and the
# working folder is left out of the hash, and a clone anywhere finds what an
# earlier clone compiled. (An object taken from the cache keeps the earlier
# clone's paths in its debug information and file names.)
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH LNC_CHECKOUT_DIR)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${LNC_CHECKOUT_DIR} CCACHE_NOHASHDIR=1 ${CCACHE_PROGRAM})
endif()
