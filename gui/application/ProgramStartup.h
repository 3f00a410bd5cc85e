#pragma once

#include <QString>
#include <QStringList>

// What main() prepares before the application object exists: logging rules,
// the rendering switch of the first argument, the GPU bug list and the web
// engine's flags, and the application attributes.
class ProgramStartup
{
public:
    enum class RenderingSwitch { None, SafeMode, SafeModeOpenGl, SafeModeOpenGlSoftware };

    ProgramStartup() = delete;

    // The switch named by the first argument after the program path, compared
    // exactly; every other argument is left to Qt.
    static RenderingSwitch renderingSwitch(int argc, char **argv);

    // Sets the environment variables and attributes, in start-up order.
    // startFolder is the current folder as inherited at launch.
    static void prepareEnvironment(int argc, char **argv, const QString &startFolder);

    // What the web engine asks of the application before it exists: shared
    // OpenGL contexts and the OpenGL scene graph (what its own initialize()
    // sets). Set here, the engine's libraries need not load with the program:
    // they load with the first web page.
    static void prepareWebEngine();

    static inline const char *webEngineFlags = "--webEngineArgs --disable-gpu";
    static inline const char *logRules = "qml=false";
};
