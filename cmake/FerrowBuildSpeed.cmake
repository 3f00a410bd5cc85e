# What keeps a build from scratch short (the test command on a fresh clone):
#
# ferrow_precompile_qt(<target>): the Qt headers nearly every source of the
# program includes, parsed once per target instead of once per file. The test
# programs share one set between them (tests/CMakeLists.txt).
set(FERROW_PRECOMPILED_QT_HEADERS
    <QObject> <QString> <QStringList> <QList> <QHash> <QMap> <QSet> <QVariant> <QVariantMap>
    <QByteArray> <QJsonArray> <QJsonDocument> <QJsonObject> <QJsonValue>
    <QDate> <QDateTime> <QUrl> <QUrlQuery> <QFile> <QDir> <QPointer> <QTimer> <QLocale>
    <QRegularExpression> <QMetaEnum> <QAbstractListModel> <QQmlEngine>)
option(FERROW_PRECOMPILED_HEADERS "Precompile the headers of Qt and the service's libraries" ON)

function(ferrow_precompile target)
    if(FERROW_PRECOMPILED_HEADERS)
        target_precompile_headers(${target} PRIVATE ${ARGN})
    endif()
endfunction()

function(ferrow_precompile_qt target)
    ferrow_precompile(${target} ${FERROW_PRECOMPILED_QT_HEADERS} ${ARGN})
endfunction()

# QML bindings are compiled to C++. Byte code alone (FERROW_QML_TO_CPP=OFF)
# would save the C++ that qmlcachegen writes, as long to compile as the rest
# of the program, but Qt 6.4's byte code takes a binding that only calls a
# function ("itemIndex: priv.modelIndex()") for a function assigned to the
# property, and warns.
option(FERROW_QML_TO_CPP "Compile the bindings of QML documents to C++" ON)

# ferrow_qml_cache_mode(): applies FERROW_QML_TO_CPP to every QML module of
# the current folder and below; called once after all targets exist.
function(ferrow_qml_cache_mode)
    if(FERROW_QML_TO_CPP)
        return()
    endif()
    set(folders ${CMAKE_CURRENT_SOURCE_DIR})
    while(folders)
        list(POP_FRONT folders folder)
        get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
        foreach(target IN LISTS targets)
            get_target_property(uri ${target} QT_QML_MODULE_URI)
            if(uri)
                set_property(TARGET ${target} APPEND PROPERTY QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
            endif()
        endforeach()
        get_property(children DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
        list(APPEND folders ${children})
    endwhile()
endfunction()
