set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

add_compile_options(
    -Wall -Wextra -Werror -Wnon-virtual-dtor -Wno-missing-field-initializers
    # libstdc++ 12 uses a deprecated function of its own inside std::stable_sort.
    -Wno-deprecated-declarations
    # Damage and rewards depend on exact single-precision steps.
    -ffp-contract=off
    # These two let ccache reuse objects across checkouts.
    "SHELL:-Xclang -fno-pch-timestamp" -ffile-compilation-dir=.)

if(WARDKEEP_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# Collects the sources below `folder` into `variable`.
function(wardkeep_sources variable folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# Links every object of the given libraries, or the linker drops the classes that only JSON names.
function(wardkeep_keep_whole program)
    foreach(library ${ARGN})
        target_link_libraries(${program} PRIVATE ${library})
        target_link_options(${program} PRIVATE "LINKER:--whole-archive,$<TARGET_FILE:${library}>,--no-whole-archive")
    endforeach()
endfunction()
