#include "FirstObjectWarmUp.h"

#include "FirstTextWarmUp.h"

#include <QDeadlineTimer>
#include <QObject>
#include <QQmlEngine>
#include <QUrl>

#include <chrono>
#include <memory>
#include <thread>

namespace {
// The longest this thread waits for the document: far more than the loader
// thread needs for it, which it reads before the first page's documents.
constexpr int firstObjectWarmUpWaitMs = 50;
} // namespace

FirstObjectWarmUp::FirstObjectWarmUp(QQmlEngine &engine)
    : m_component(&engine, QUrl(QStringLiteral("qrc:/qml/start/StartupWarmUp.qml")), QQmlComponent::Asynchronous)
{ }

void FirstObjectWarmUp::run()
{
    // The loader thread may still be setting up the modules the document
    // imports, and waits for this thread to answer. This thread would wait
    // for the first page's documents, which come after it, in any case.
    const QDeadlineTimer deadline(firstObjectWarmUpWaitMs);
    FirstTextWarmUp::answerLoaderRequests();
    while (m_component.isLoading() && !deadline.hasExpired()) {
        std::this_thread::sleep_for(std::chrono::microseconds(100));
        FirstTextWarmUp::answerLoaderRequests();
    }
    if (!m_component.isReady())
        return;
    const std::unique_ptr<QObject> made(m_component.create());
}
