# The program and everything built with it are hardened as Debian builds its
# packages: position-independent executables, stack protection, checked
# buffer functions where the optimiser can see the sizes, and a global offset
# table made read-only after start-up (full RELRO: relro with BIND_NOW, which
# resolves every symbol at start instead of at first call).

set(CMAKE_POSITION_INDEPENDENT_CODE ON)
include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)

add_compile_options(-fstack-protector-strong -fstack-clash-protection)
# _FORTIFY_SOURCE needs the optimiser (a Debug build would warn, and warnings
# are errors); the sanitizers check the same calls more closely on their own.
if(NOT LNC_SANITIZE)
  add_compile_options($<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE>
                      $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-D_FORTIFY_SOURCE=2>)
endif()
add_link_options(LINKER:-z,relro LINKER:-z,now)
