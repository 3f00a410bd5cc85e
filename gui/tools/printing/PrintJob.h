#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class IPrinterChooser;
class PdfPrint;

// One document of PrintEngine: its task id and the PDF, loaded and printed
// by the printing module.
class PrintJob : public QObject
{
    Q_OBJECT

public:
    PrintJob(uint taskId, QObject *parent);
    ~PrintJob() override;

    uint taskId() const { return m_taskId; }
    // Starts loading; loaded() or failed() follows, possibly at once (failed
    // when the printing module cannot be loaded).
    void load(const QByteArray &pdf);
    // Lets the chooser set up a printer and prints the pages its range asks
    // for: whether it printed, or nothing when the choice was cancelled.
    std::optional<bool> print(IPrinterChooser &chooser, const QString &title);

    bool dialogShown = false;

Q_SIGNALS:
    void loaded();
    void failed();

private:
    uint m_taskId;
    std::unique_ptr<PdfPrint> m_document;
};
