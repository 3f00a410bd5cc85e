/*
 * Carries a task from run() to finished(), with m_running ensuring that its end is reported once.
 */
#include "UpdateTask.h"

UpdateTask::UpdateTask(QObject *parent)
    : QObject(parent)
{ }

void UpdateTask::run()
{
    if (m_running)
        return;
    m_running = true;
    m_errorCode = NoError;
    m_errorString.clear();
    doRun();
}

void UpdateTask::reportProgress(int value, const QString &text)
{
    Q_EMIT progressValue(value);
    if (!text.isEmpty())
        Q_EMIT progressText(text);
}

void UpdateTask::reportError(int code, const QString &text)
{
    if (!m_running)
        return;
    // Stored before the signals so that their handlers can read errorCode().
    m_errorCode = code;
    m_errorString = text;
    Q_EMIT error(code, text);
    reportDone();
}

void UpdateTask::reportDone()
{
    if (!m_running)
        return;
    // Cleared before the signal, so a slot connected to finished() can call run() again.
    m_running = false;
    Q_EMIT finished();
}

#include "moc_UpdateTask.cpp"
