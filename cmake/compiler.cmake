# Language, warnings, optimisation, the linker and the compiler cache.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

include_directories(${PROJECT_SOURCE_DIR})
add_compile_definitions(_GLIBCXX_ASSERTIONS GLM_FORCE_CTOR_INIT)
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off
                    -gline-tables-only -fdebug-compilation-dir=.)
# Line tables compressed: they are half of what the executables weigh on disk.
add_link_options(-fuse-ld=mold LINKER:--as-needed LINKER:--compress-debug-sections=zlib)

# The engine's loops are worth one more level of optimisation than game logic.
if(KELVARO_SANITIZE)
    # At -O1 the checked build runs its playtests about twice as fast as unoptimised, and is linked without position
    # independence, which spares every executable some 75 MB of relocations.
    add_compile_options(-O1 -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined -no-pie)
    # The vector maths' inline functions are forced inline there: left as calls, they may run the unoptimised copies
    # that the linker keeps from the rest.
    set(KELVARO_HOT_CODE_OPTIONS -O1 -DGLM_FORCE_INLINE)
elseif(KELVARO_THREAD_SANITIZE)
    add_compile_options(-O1 -fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
    set(KELVARO_HOT_CODE_OPTIONS -O2)
else()
    add_compile_options(-O1)
    set(KELVARO_HOT_CODE_OPTIONS -O2)
endif()

# Paths are hashed relative to the checkout, and the precompiled header by the headers that went into it,
# so that checkouts in different folders share their objects.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env
        CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_PCH_EXTSUM=1
        CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
