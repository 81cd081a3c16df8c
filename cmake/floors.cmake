# Options shared by all code that runs in the game or its tests.
add_library(daskor_options INTERFACE)
target_include_directories(daskor_options INTERFACE "${PROJECT_SOURCE_DIR}/src")
target_compile_options(daskor_options INTERFACE
    -Wall -Wextra -Wshadow -Wimplicit-fallthrough -Wnon-virtual-dtor -Werror
    -Wno-missing-designated-field-initializers
    # A fused multiply-add would make a seeded battle differ between processors.
    -ffp-contract=off)
if(DASKOR_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    target_compile_options(daskor_options INTERFACE ${sanitizers} -fno-omit-frame-pointer)
    target_compile_definitions(daskor_options INTERFACE DASKOR_SANITIZE _GLIBCXX_ASSERTIONS)
    target_link_options(daskor_options INTERFACE ${sanitizers})
endif()

# daskor_floor(<name> [PUBLIC <libraries>] [PRIVATE <libraries>])
# Makes one library of all the sources under src/<name>, and adds it to DASKOR_FLOORS.
function(daskor_floor name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/${name}/*.cpp")
    if(sources)
        add_library(${name} STATIC ${sources})
        target_link_libraries(${name} PUBLIC daskor_options ${ARGN})
        set(DASKOR_FLOORS ${DASKOR_FLOORS} ${name} PARENT_SCOPE)
    endif()
endfunction()
