#pragma once

#include <QByteArray>
#include <QObject>

#include <memory>

class IPrinterChooser;
class PrintJob;

// Prints PDF and image bytes on a printer the user picks. Each print is a
// job with a task id (the first is 1): started(id) once its document has
// loaded, just before the printer is asked for, and finished(id, success)
// when it has printed or failed, never before print() has returned. A job
// whose printer choice is cancelled ends quietly, without finished.
class PrintEngine : public QObject
{
    Q_OBJECT

public:
    static PrintEngine *instance();
    ~PrintEngine() override;

    uint print(const QByteArray &file);

    QStringList printerNames() const;
    // Replaces where printers come from (the system's dialog by default,
    // the printing module's, made with the first use).
    void setPrinterChooser(std::unique_ptr<IPrinterChooser> chooser);

Q_SIGNALS:
    void started(uint taskId);
    void finished(uint taskId, bool success);

private:
    PrintEngine();

    IPrinterChooser *chooser() const;

    void onConverted(PrintJob *job, const QByteArray &pdf);
    void onLoaded(PrintJob *job);
    void end(PrintJob *job, bool success);

    quint32 m_counter = 0;
    mutable std::unique_ptr<IPrinterChooser> m_chooser;
};
