set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
# Fused multiply-adds round differently, and the levels' solutions must replay alike on every processor.
add_compile_options(-ffp-contract=off)

if(VORLAK_SANITIZE)
    add_compile_options(-O1 -g1 -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
elseif(NOT CMAKE_BUILD_TYPE)
    add_compile_options(-O2)
endif()

if(VORLAK_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL Clang OR NOT VORLAK_SANITIZE)
        message(FATAL_ERROR "The fuzzers need clang and -DVORLAK_SANITIZE=ON")
    endif()
    # Clang 14 cannot place the check of indirect calls in a coroutine's split-off parts.
    add_compile_options(-fsanitize=fuzzer-no-link -fno-sanitize=function)
endif()

if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    # GCC 12 reports these falsely inside std::string and std::optional.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # These settings let precompiled headers be cached, and checkouts in different folders share results.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

if(VORLAK_SANITIZE)
    add_library(vorlak_sanitizer_support OBJECT ${CMAKE_CURRENT_LIST_DIR}/sanitizer_support.cpp)
    link_libraries(vorlak_sanitizer_support)
endif()
