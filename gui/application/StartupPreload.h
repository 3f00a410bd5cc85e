#pragma once

#include <thread>

// Work of the start that the sign-in page needs but that does not need the
// GUI thread, done on a thread of its own while the application and the
// engine are set up and the documents load: the program's fonts (adding the
// first one reads the system's font configuration), the libraries of the Qt
// QML modules' plugins that the engine's loader thread opens
// (QmlPluginPreload), the list of the system's fonts that the first text
// reads, and the image-format plugins that Qt Quick loads, every one of them,
// with the first image of a file. QFontDatabase, QImageReader and the
// plugin loader are thread-safe; the plugins' objects belong to the GUI
// thread (or the loader thread) wherever they are made.
class StartupPreload
{
public:
    StartupPreload() = delete;

    // Starts the thread. Needs the QGuiApplication; join the thread before
    // the application ends. Whoever needs the fonts first calls
    // ApplicationFonts::add(), which waits for them.
    static std::thread start();
};
