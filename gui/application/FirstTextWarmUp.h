#pragma once

// The font engines of the first page's text, made on the GUI thread while it
// waits for the engine's loader thread to finish reading the documents. Qt
// keeps font engines (and the FreeType faces and fontconfig matches under
// them) per thread, so only the GUI thread can make them for the page; the
// first text item would otherwise make them after the documents are read.
class FirstTextWarmUp
{
public:
    FirstTextWarmUp() = delete;

    // Lays out a line of letters in the controls' font (the style's
    // Roboto-Regular at 12 pixels, upright and italic) and in the
    // application's font, answering the loader thread's requests between
    // them. Needs the fonts added and the application font set.
    static void run();
    // Does what the engine's loader thread is waiting for this thread to do:
    // it has each module's engine extension set up on the engine's thread,
    // and posts each such request as an event of type QEvent::User to an
    // object of this thread, which handles it only when this thread handles
    // its events. Answered between pieces of work here, the loader thread
    // waits at most for one piece rather than for all of them.
    static void answerLoaderRequests();
    // Answers the loader thread's requests until the preload thread has
    // added the fonts (at most `patienceMs`), then waits for them as
    // ApplicationFonts::add() does: the loader thread's first requests come
    // while the fonts are still being set up.
    static void answerLoaderRequestsUntilFontsAdded(int patienceMs = 200);
};
