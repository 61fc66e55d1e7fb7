# A room is an object library of every .cpp below a folder. Object libraries, because classes register themselves
# by name and an archive would drop the ones that nothing mentions.

add_library(pch OBJECT ${CMAKE_CURRENT_LIST_DIR}/pch.cpp)
target_compile_options(pch PRIVATE -x c++-header -fpch-instantiate-templates)
set_target_properties(pch PROPERTIES CXX_COMPILER_LAUNCHER "")
set(KELVARO_PCH_OBJECT ${PROJECT_BINARY_DIR}/CMakeFiles/pch.dir/cmake/pch.cpp.o)
# ccache knows a precompiled header by its extension, and then hashes the .sum file in its place.
set(KELVARO_PCH ${PROJECT_BINARY_DIR}/prelude.pch)
file(CREATE_LINK ${KELVARO_PCH_OBJECT} ${KELVARO_PCH} SYMBOLIC)
file(CONFIGURE OUTPUT ${KELVARO_PCH}.sum CONTENT "The cache hashes the headers themselves.\n")

# Adds every .cpp below `folder` (but those matching EXCLUDE) to `target`, with the precompiled header.
function(kelvaro_add_sources target folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "EXCLUDE" "")
    cmake_path(ABSOLUTE_PATH folder NORMALIZE)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${folder} ${folder}/*.cpp)
    if(arg_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${arg_EXCLUDE})
    endif()
    list(TRANSFORM sources PREPEND ${folder}/)
    target_sources(${target} PRIVATE ${sources})
    set_source_files_properties(${sources} PROPERTIES
        COMPILE_OPTIONS "-include-pch;${KELVARO_PCH}" OBJECT_DEPENDS ${KELVARO_PCH_OBJECT})
    add_dependencies(${target} pch)
endfunction()

# kelvaro_room(<name> <folder> [EXCLUDE regex] [USES rooms and libraries...])
# Whatever links the room gets its objects and those of the rooms that it uses.
function(kelvaro_room name folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "EXCLUDE" "USES")
    add_library(${name} OBJECT)
    kelvaro_add_sources(${name} ${folder} EXCLUDE "${arg_EXCLUDE}")
    target_link_libraries(${name} PUBLIC ${arg_USES})
    target_sources(${name} INTERFACE $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:$<TARGET_OBJECTS:${name}>>)
endfunction()
