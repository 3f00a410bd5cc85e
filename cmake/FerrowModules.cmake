# ferrow_add_module(<name> SOURCES ... LIBRARIES ...): a shared module of the
# program, libferrow_<name>.so in the build's modules folder, holding the code
# that needs a library the first pages do not use. The program loads it with
# its first use (LoadableModule), so the library stays out of start-up. The
# module links Qt and the libraries given, never the program's layers: what it needs of
# the program comes through the interface it implements.
set(FERROW_MODULE_DIR ${CMAKE_BINARY_DIR}/modules)

function(ferrow_add_module name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
    set(target ferrow_${name})
    add_library(${target} MODULE ${ARG_SOURCES})
    set_target_properties(${target} PROPERTIES
        LIBRARY_OUTPUT_DIRECTORY ${FERROW_MODULE_DIR}
        CXX_VISIBILITY_PRESET hidden
        VISIBILITY_INLINES_HIDDEN ON)
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/gui)
    target_link_libraries(${target} PRIVATE Qt6::Core ${ARG_LIBRARIES})
    target_compile_definitions(${target} PRIVATE QT_NO_CAST_FROM_BYTEARRAY)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
    # Whatever links the lowest layer (the program, tests, benchmarks) finds
    # the module built.
    add_dependencies(ferrow_tools ${target})
endfunction()
