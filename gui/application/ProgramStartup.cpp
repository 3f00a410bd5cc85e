/*
 * Turns the first argument and the launch folder into environment variables and application
 * attributes. Both prepare functions run before QApplication is constructed, because Qt reads
 * these settings while it starts.
 */
#include "ProgramStartup.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QQuickWindow>

ProgramStartup::RenderingSwitch ProgramStartup::renderingSwitch(int argc, char **argv)
{
    if (argc < 2 || !argv || !argv[1])
        return RenderingSwitch::None;
    const QString first = QString::fromLocal8Bit(argv[1]);
    // Whole strings are compared, so "safemode-opengl" does not match here and the order of the
    // tests is free.
    if (first == QLatin1String("safemode"))
        return RenderingSwitch::SafeMode;
    if (first == QLatin1String("safemode-opengl"))
        return RenderingSwitch::SafeModeOpenGl;
    if (first == QLatin1String("safemode-opengl-sw"))
        return RenderingSwitch::SafeModeOpenGlSoftware;
    return RenderingSwitch::None;
}

void ProgramStartup::prepareEnvironment(int argc, char **argv, const QString &startFolder)
{
    qputenv("QT_LOGGING_RULES", logRules);
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);

    switch (renderingSwitch(argc, argv)) {
    case RenderingSwitch::SafeMode:
        qputenv("QSG_RHI_PREFER_SOFTWARE_RENDERER", "1");
        break;
    case RenderingSwitch::SafeModeOpenGl:
        qputenv("QSG_RHI_BACKEND", "opengl");
        break;
    case RenderingSwitch::SafeModeOpenGlSoftware:
        // The software switch needs both settings: the backend selects OpenGL, the attribute its
        // software implementation.
        qputenv("QSG_RHI_BACKEND", "opengl");
        QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL);
        break;
    case RenderingSwitch::None:
        break;
    }

    // startFolder "/opt/app" gives "/opt/app/gpu_blacklist.json". It is passed in because
    // ApplicationMain::setUpApplication() later moves the current folder to the home folder.
    const QString bugList = startFolder + QStringLiteral("/gpu_blacklist.json");
    if (QFileInfo::exists(bugList))
        qputenv("QT_OPENGL_BUGLIST", bugList.toUtf8());

    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", webEngineFlags);
}

void ProgramStartup::prepareWebEngine()
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
}
