find_program(RSVG_CONVERT rsvg-convert REQUIRED)

# Packages the folder FROM into the folder TO of the build: SVG sources are rendered to PNG at their own
# size, other files are copied. The video bar names its icons, under 图标/, without an extension.
function(yumodo_assets target)
    cmake_parse_arguments(PARSE_ARGV 1 assets "" "FROM;TO" "")
    set(root ${CMAKE_CURRENT_SOURCE_DIR}/${assets_FROM})
    file(GLOB_RECURSE names CONFIGURE_DEPENDS RELATIVE ${root} ${root}/*)

    set(outputs)
    foreach(name IN LISTS names)
        set(output ${PROJECT_BINARY_DIR}/${assets_TO}/${name})
        if(name MATCHES "\\.svg$")
            string(REGEX REPLACE "\\.svg$" "" output ${output})
            if(NOT name MATCHES "^图标/")
                string(APPEND output .png)
            endif()
            set(command ${RSVG_CONVERT} --output ${output} ${root}/${name})
        else()
            set(command ${CMAKE_COMMAND} -E copy ${root}/${name} ${output})
        endif()
        cmake_path(GET output PARENT_PATH folder)
        file(MAKE_DIRECTORY ${folder})
        add_custom_command(OUTPUT ${output} COMMAND ${command} DEPENDS ${root}/${name}
            COMMENT "Packaging ${name}" VERBATIM)
        list(APPEND outputs ${output})
    endforeach()
    add_custom_target(${target} ALL DEPENDS ${outputs})
endfunction()
