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

# ferrow_precompile_qml(<target>): the headers that qmlcachegen's C++ of every
# QML document and script includes, parsed once per QML module instead of
# once per document: they are most of the time a document's C++ takes to
# compile (2.0 of 2.4 s for a small page, 1.5 of 2.6 s for a large one).
function(ferrow_precompile_qml target)
    ferrow_precompile(${target}
        <QtQml/qqmlprivate.h> <QtQml/qjsengine.h> <QtQml/qjsprimitivevalue.h> <QtQml/qjsvalue.h>
        <QtQml/qqmlcomponent.h> <QtQml/qqmlcontext.h> <QtQml/qqmlengine.h>
        <QtCore/qdatetime.h> <QtCore/qobject.h> <QtCore/qstring.h> <QtCore/qstringlist.h>
        <QtCore/qurl.h> <QtCore/qvariant.h> <type_traits>)
endfunction()

# ferrow_unity_build(<target>): the target's sources compiled
# FERROW_UNITY_BUILD_BATCH_SIZE to a file (CMake's unity build): the HTTP and
# JSON templates every source of the service instantiates (and the Qt
# templates of the client's models) are compiled once per batch instead of
# once per file. The sources of a batch share one
# translation unit, so two file-local helpers (anonymous namespace or static)
# of one name clash there: docs/testing.md says how to mend that.
# -DFERROW_UNITY_BUILD=OFF compiles every file alone again.
option(FERROW_UNITY_BUILD "Compile the local service, its tests and the client's layers several sources to a file" ON)
set(FERROW_UNITY_BUILD_BATCH_SIZE 8 CACHE STRING "Sources per file of a unity build")

function(ferrow_unity_build target)
    if(FERROW_UNITY_BUILD)
        set_target_properties(${target} PROPERTIES
            UNITY_BUILD ON UNITY_BUILD_MODE BATCH UNITY_BUILD_BATCH_SIZE ${FERROW_UNITY_BUILD_BATCH_SIZE})
    endif()
endfunction()

# QML bindings are compiled to C++. Byte code alone (FERROW_QML_TO_CPP=OFF)
# would save the C++ that qmlcachegen writes, as long to compile as the rest
# of the program, but Qt 6.4's byte code takes a binding that only calls a
# function ("itemIndex: priv.modelIndex()") for a function assigned to the
# property, and warns.
#
# qmlcachegen is left with Qt's import path only: it does not know the
# program's own modules, so what a binding reads from them stays byte code.
# Given them (and the style's module named as T instead of QtQuick.Controls),
# it compiled three times as many functions, but made no click of the record
# pages cheaper (making objects is their cost), crashed on three documents and
# compiled calls of overloaded methods to the wrong overload (hasRight(QString)
# for a right's number): docs/benchmarks.md, bench_orderpage.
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
