# The asset build. Target `assets` turns assets/ into <build>/assets, beside the binaries:
#   art/<atlas>/<sheet>.svg   ->  atlases/<atlas>.json and its pages, <atlas>_<n>.page
#   sound/<kind>/<clip>.*     ->  sounds/<clip>.wav
#   the font                  ->  fonts/game.otf
#   everything else           ->  copied
# Target `contact_sheets` draws every sprite and every animation, labelled, into <build>/contact.
add_subdirectory(tools)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_file(GAME_FONT LeagueSpartan-ExtraBold.otf PATHS /usr/share/fonts/opentype/league-spartan REQUIRED)
find_file(SOUND_FONT TimGM6mb.sf2 PATHS /usr/share/sounds/sf2 REQUIRED)

set(asset_sources "${PROJECT_SOURCE_DIR}/assets")
set(asset_output "${CMAKE_BINARY_DIR}/assets")
set(asset_work "${CMAKE_BINARY_DIR}/asset_work")
set(contact_output "${CMAKE_BINARY_DIR}/contact")
set(built_assets "")
set(built_contact_sheets "")

file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS RELATIVE "${asset_sources}" "${asset_sources}/*")
list(FILTER asset_files EXCLUDE REGEX "(^|/)\\.|~$|\\.md$")

# Sets <result> to the source files whose path under assets/ matches <pattern>.
function(assets_matching result pattern)
    list(FILTER asset_files INCLUDE REGEX "${pattern}")
    set(${result} ${asset_files} PARENT_SCOPE)
endfunction()

# add_asset(<path under the built assets> <arguments of add_custom_command>)
function(add_asset path)
    add_custom_command(OUTPUT "${asset_output}/${path}" ${ARGN} COMMENT "Building assets/${path}" VERBATIM)
    set(built_assets ${built_assets} "${asset_output}/${path}" PARENT_SCOPE)
endfunction()

macro(copy_asset source path)
    add_asset("${path}" COMMAND "${CMAKE_COMMAND}" -E copy "${source}" "${asset_output}/${path}" DEPENDS "${source}")
endmacro()

# --- Text and font ---

set(copied ${asset_files})
list(FILTER copied EXCLUDE REGEX "^(art|sound)/")
foreach(path IN LISTS copied)
    copy_asset("${asset_sources}/${path}" "${path}")
endforeach()
copy_asset("${GAME_FONT}" fonts/game.otf)

# --- Art ---

set(packer atlas_packer)
set(packer_inputs atlas_packer)
if("art/shared.svg" IN_LIST asset_files)
    list(APPEND packer --shared "${asset_sources}/art/shared.svg")
    list(APPEND packer_inputs "${asset_sources}/art/shared.svg")
endif()

# Draws <sheet> into <png> as the packer's <command> (layout or contact) arranges it.
function(draw_sheet command sheet png)
    cmake_path(GET png STEM LAST_ONLY name)
    set(svg "${asset_work}/${name}.${command}.svg")
    file(STRINGS "${asset_sources}/${sheet}" included LIMIT_COUNT 1 REGEX "data-include=")
    string(REGEX MATCHALL "[a-z0-9_/]+\\.svg" included "${included}")
    list(TRANSFORM included PREPEND "${asset_sources}/art/")
    add_custom_command(OUTPUT "${png}"
        COMMAND ${packer} ${command} "${svg}" "${asset_sources}/${sheet}"
        COMMAND "${RSVG_CONVERT}" "${svg}" --output "${png}"
        DEPENDS "${asset_sources}/${sheet}" ${included} ${packer_inputs}
        COMMENT "Drawing ${sheet}" VERBATIM)
endfunction()

file(MAKE_DIRECTORY "${asset_work}")
assets_matching(atlases "^art/[^/]+/[^/]+\\.svg$")
list(TRANSFORM atlases REPLACE "^art/([^/]+)/.*" "\\1")
list(REMOVE_DUPLICATES atlases)
foreach(atlas IN LISTS atlases)
    set(drawn "")
    assets_matching(sheets "^art/${atlas}/[^/]+\\.svg$")
    foreach(sheet IN LISTS sheets)
        cmake_path(GET sheet STEM LAST_ONLY name)
        set(png "${atlas}_${name}.png")
        draw_sheet(layout "${sheet}" "${asset_work}/${png}")
        draw_sheet(contact "${sheet}" "${contact_output}/${png}")
        list(APPEND drawn "${asset_sources}/${sheet}" "${asset_work}/${png}")
        list(APPEND built_contact_sheets "${contact_output}/${png}")
    endforeach()
    add_asset("atlases/${atlas}.json"
        COMMAND ${packer} pack "${asset_output}/atlases/${atlas}.json" ${drawn}
        DEPENDS ${drawn})
endforeach()

# --- Sound ---

set(render_sound "${PROJECT_SOURCE_DIR}/tools/render_sound.sh")
assets_matching(sounds "^sound/")
foreach(sound IN LISTS sounds)
    cmake_path(GET sound STEM LAST_ONLY clip)
    add_asset("sounds/${clip}.wav"
        COMMAND "${render_sound}" "${asset_sources}/${sound}" "${SOUND_FONT}" "${asset_output}/sounds/${clip}.wav"
        DEPENDS "${asset_sources}/${sound}" "${render_sound}")
endforeach()

# --- Targets ---

# Removing a source runs CMake again, which here removes what was built from it.
file(GLOB_RECURSE present "${asset_output}/*")
foreach(file IN LISTS present)
    string(REGEX REPLACE "(/atlases/[^/]+)_[0-9]+\\.page$" "\\1.json" owner "${file}")
    if(NOT owner IN_LIST built_assets)
        file(REMOVE "${file}")
    endif()
endforeach()

add_custom_target(assets ALL DEPENDS ${built_assets})
add_custom_target(contact_sheets
    COMMAND rig_strips "${asset_output}" "${contact_output}"
    DEPENDS ${built_contact_sheets} VERBATIM)
add_dependencies(contact_sheets assets)
