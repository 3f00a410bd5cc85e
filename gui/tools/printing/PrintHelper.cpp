/*
 * Connects the pages to PrintEngine: printFile blocks further printing, starts a job and unblocks
 * when the engine's signals carry that job's id.
 */
#include "PrintHelper.h"

#include "PrintEngine.h"

#include <QQmlEngine>

PrintHelper *PrintHelper::instance()
{
    static PrintHelper helper;
    return &helper;
}

PrintHelper *PrintHelper::qmlInstance(QQmlEngine *, QJSEngine *)
{
    PrintHelper *helper = instance();
    // The helper is a static object, so the QML engine must not delete it.
    QQmlEngine::setObjectOwnership(helper, QQmlEngine::CppOwnership);
    return helper;
}

PrintHelper::PrintHelper()
    : m_printerAvailable(!PrintEngine::instance()->printerNames().isEmpty())
{ }

void PrintHelper::setPrintEnabled(bool enabled)
{
    if (m_printEnabled == enabled)
        return;
    m_printEnabled = enabled;
    Q_EMIT printEnabledChanged();
}

void PrintHelper::printFile(const QByteArray &fileData)
{
    setPrintEnabled(false);
    PrintEngine *engine = PrintEngine::instance();
    const uint taskId = engine->print(fileData);
    // Drops the previous job's connections. Connecting only after print() misses nothing, as the
    // engine sends its signals later.
    disconnect(engine, nullptr, this, nullptr);
    connect(engine, &PrintEngine::started, this, [this, taskId](uint id) {
        if (id == taskId)
            setPrintEnabled(true);
    });
    connect(engine, &PrintEngine::finished, this, [this, taskId](uint id, bool success) {
        if (id != taskId)
            return;
        // Needed here too: a job whose conversion fails finishes without ever having started.
        setPrintEnabled(true);
        if (!success)
            Q_EMIT error(tr("Printing failed!"));
    });
}

#include "moc_PrintHelper.cpp"
