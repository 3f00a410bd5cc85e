# Use ccache when it is installed. CCACHE_BASEDIR makes the absolute paths of
# generated moc and rcc sources relative, so a clone in another folder hits.
# Sources compiled with a precompiled header are cached only with these
# sloppiness settings (the header's own time stamps are not compared).
find_program(FERROW_CCACHE ccache)
if(FERROW_CCACHE)
    set(ferrow_ccache_launcher env
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${FERROW_CCACHE})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${ferrow_ccache_launcher})
    set(CMAKE_C_COMPILER_LAUNCHER ${ferrow_ccache_launcher})
endif()
