#include "FirstTextWarmUp.h"

#include "ApplicationFonts.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QFont>
#include <QGuiApplication>
#include <QTextLayout>

#include <chrono>
#include <initializer_list>
#include <thread>

namespace {
// The letters, digits and marks of the sign-in page's text; the page's own
// strings need not be named here.
const char *firstTextWarmUpLetters =
    "abcdefghijklmnopqrstuvwxyz ABCDEFGHIJKLMNOPQRSTUVWXYZ 0123456789 .,:;!?'\"()-_@/";

void firstTextWarmUpLayOut(const QFont &font)
{
    QTextLayout layout(QString::fromLatin1(firstTextWarmUpLetters), font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
}
} // namespace

void FirstTextWarmUp::answerLoaderRequests()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::User);
}

void FirstTextWarmUp::answerLoaderRequestsUntilFontsAdded(int patienceMs)
{
    const QDeadlineTimer deadline(patienceMs);
    answerLoaderRequests();
    while (!ApplicationFonts::isAdded() && !deadline.hasExpired()) {
        std::this_thread::sleep_for(std::chrono::microseconds(100));
        answerLoaderRequests();
    }
    ApplicationFonts::add();
}

void FirstTextWarmUp::run()
{
    // The controls' font as the style's configuration (qtquickcontrols2.conf) names it.
    QFont controls(QStringLiteral("Roboto-Regular"));
    controls.setPixelSize(12);
    QFont italic = controls;
    italic.setItalic(true);
    for (const QFont &font : { controls, italic, QGuiApplication::font() }) {
        answerLoaderRequests();
        firstTextWarmUpLayOut(font);
    }
}
