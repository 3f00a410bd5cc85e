# Link with mold when it is installed: four hundred test and benchmark
# programs each link the program's libraries, and the default linker spends
# much of the build there.
option(FERROW_USE_MOLD "Link with mold when it is installed" ON)
if(FERROW_USE_MOLD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    find_program(FERROW_MOLD mold)
    if(FERROW_MOLD)
        add_link_options(-fuse-ld=mold)
    endif()
endif()
