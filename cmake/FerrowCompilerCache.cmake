# Use ccache when it is installed. CCACHE_BASEDIR makes the absolute paths of
# generated moc and rcc sources relative, so a clone in another folder hits.
find_program(FERROW_CCACHE ccache)
if(FERROW_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${FERROW_CCACHE})
    set(CMAKE_C_COMPILER_LAUNCHER ${FERROW_CCACHE})
endif()
