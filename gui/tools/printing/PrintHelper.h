#pragma once

#include <QByteArray>
#include <QObject>

class QQmlEngine;
class QJSEngine;

// The pages' face of printing: printFile prints the document on display and
// printEnabled is false from then until that job has loaded or ended. Only
// the newest job is followed; a failed one reports "Printing failed!".
class PrintHelper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool printEnabled READ printEnabled WRITE setPrintEnabled NOTIFY printEnabledChanged)
    Q_PROPERTY(bool printerAvailable READ printerAvailable CONSTANT)

public:
    static PrintHelper *instance();
    static PrintHelper *qmlInstance(QQmlEngine *, QJSEngine *);

    bool printEnabled() const { return m_printEnabled; }
    void setPrintEnabled(bool enabled);
    bool printerAvailable() const { return m_printerAvailable; }

public Q_SLOTS:
    void printFile(const QByteArray &fileData);

Q_SIGNALS:
    void printEnabledChanged();
    void error(const QString &errString);

private:
    PrintHelper();

    bool m_printEnabled = true;
    bool m_printerAvailable = false;
};
