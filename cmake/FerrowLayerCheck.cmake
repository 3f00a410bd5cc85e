# cmake -DGUI=<gui folder> [-DSTAMP=<file>] -P FerrowLayerCheck.cmake
#
# Fails when a source of gui/ includes a header of a layer above its own
# (docs/architecture.md). Each folder of gui/ is a room of one layer; a room
# may include headers of its own layer and of those below it:
#
#   tools         tools
#   quickitems    tools, quickitems
#   models        tools, quickitems, models
#   catalogue     tools, quickitems, models, catalogue
#   integrations  tools, quickitems, models, integrations
#   qmltypes      all of those, qmltypes
#   application   all of those, qmltypes, application
#
# An include is looked up beside the including file first, then under gui/
# (as the compiler does); one that names no file of gui/ (a generated or a
# library header) is not checked.

if(NOT GUI)
    message(FATAL_ERROR "GUI is not set")
endif()

set(below_tools tools)
set(below_quickitems tools quickitems)
set(below_models tools quickitems models)
set(below_catalogue tools quickitems models catalogue)
set(below_integrations tools quickitems models integrations)
set(below_qmltypes tools quickitems models catalogue integrations qmltypes)
set(below_application tools quickitems models catalogue integrations qmltypes application)
set(rooms tools quickitems models catalogue integrations qmltypes application)

set(wrong "")
set(count 0)
foreach(room IN LISTS rooms)
    file(GLOB_RECURSE sources RELATIVE ${GUI} ${GUI}/${room}/*.h ${GUI}/${room}/*.cpp)
    foreach(source IN LISTS sources)
        file(STRINGS ${GUI}/${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
        get_filename_component(folder ${source} DIRECTORY)
        foreach(line IN LISTS lines)
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" header "${line}")
            if(EXISTS ${GUI}/${folder}/${header})
                file(RELATIVE_PATH target ${GUI} ${GUI}/${folder}/${header})
            elseif(EXISTS ${GUI}/${header})
                set(target ${header})
            else()
                continue()
            endif()
            math(EXPR count "${count} + 1")
            string(REGEX MATCH "^[^/]+" target_room "${target}")
            if(NOT target MATCHES "/")
                continue() # a file at the top of gui/
            endif()
            list(FIND below_${room} ${target_room} allowed)
            if(allowed EQUAL -1)
                list(APPEND wrong "gui/${source} includes ${target} (${room} may include: ${below_${room}})")
            endif()
        endforeach()
    endforeach()
endforeach()

if(wrong)
    list(LENGTH wrong n)
    list(JOIN wrong "\n  " text)
    message(FATAL_ERROR "${n} include(s) reach a layer above their own:\n  ${text}\n"
        "A lower layer receives what it needs of a higher one handed in (an "
        "interface, a callback, a signal); see docs/architecture.md.")
endif()
message(STATUS "Layers: ${count} includes of gui/ point down")
if(STAMP)
    file(TOUCH ${STAMP})
endif()
