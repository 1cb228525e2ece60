# Every .cpp file below the given folders, so that adding a file needs no change to a list.
function(yumodo_sources variable)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# One layer: a static library of FOLDERS that does not build while it includes a header of a folder in ABOVE.
function(yumodo_layer target)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "FOLDERS;ABOVE")
    yumodo_sources(sources ${layer_FOLDERS})
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_precompile_headers(${target} REUSE_FROM yumodo_pch)

    list(JOIN layer_ABOVE "|" above)
    add_custom_command(TARGET ${target} PRE_LINK
        COMMAND ${PROJECT_SOURCE_DIR}/cmake/refuse-includes "${above}" ${layer_FOLDERS}
        WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
        VERBATIM)
endfunction()
