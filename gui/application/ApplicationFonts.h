#pragma once

// The program's face, Roboto: the system's where fontconfig has it, else the
// copy in the resources.
class ApplicationFonts
{
public:
    ApplicationFonts() = delete;

    // Adds the copy once where the system has no Roboto Regular; a later or
    // concurrent call (from another thread: QFontDatabase is thread-safe)
    // waits until the face is there. Needs the QGuiApplication.
    static void add();
    // Whether add() has done its work (on any thread); it then returns at once.
    static bool isAdded();
};
