/*
 * Declares the import model that QML works on from two sides: load, save, terminate and the sample
 * calls drive an import, while the finish methods decide how it ends. State is read through
 * properties with change signals; loaded, saved, success, error and sampleFileLoaded report single
 * events.
 */
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include "models/tables/TableModel.h"

// An import model as the import windows drive it: load() fills a checkable
// preview of three rows, save() works until the test finishes it, and the
// sample file comes from the local service's "<table>/parse-template".
class TestImportModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString viewSource READ viewSource CONSTANT)
    Q_PROPERTY(bool processing READ processing NOTIFY processingChanged)
    Q_PROPERTY(bool checkable MEMBER m_checkable NOTIFY checkableChanged)
    Q_PROPERTY(bool valuesChecked READ valuesChecked NOTIFY valuesCheckedChanged)
    Q_PROPERTY(int progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(TableModel *tableModel READ tableModel CONSTANT)
    Q_PROPERTY(QString name MEMBER m_name CONSTANT)
    Q_PROPERTY(QString source MEMBER m_source NOTIFY sourceChanged)
    Q_PROPERTY(int sampleRequests MEMBER m_sampleRequests NOTIFY sampleRequestsChanged)
    Q_PROPERTY(bool terminated MEMBER m_terminated NOTIFY terminatedChanged)

public:
    explicit TestImportModel(const QString &name, QObject *parent = nullptr);

    QString viewSource() const { return QStringLiteral("qrc:///qml/pages/import/ImportTablePage.qml"); }
    bool processing() const { return m_processing; }
    bool valuesChecked() const;
    int progress() const { return m_progress; }
    TableModel *tableModel() const { return m_table; }

    Q_INVOKABLE void load(const QString &fileSource);
    Q_INVOKABLE void loadFromProvider(const QString &providerId);
    // Returns at once with processing true, which lasts until terminate or a finish method is
    // called.
    Q_INVOKABLE void save();
    Q_INVOKABLE void terminate();
    Q_INVOKABLE void downloadSampleFile(const QString &tableName);
    Q_INVOKABLE void saveSampleFile(const QString &fileName);

    // The end of an import, as the test chooses it.
    Q_INVOKABLE void finishWithSuccess(const QString &tableName);
    Q_INVOKABLE void finishWithErrors(int lines);
    Q_INVOKABLE void finishSaved();

Q_SIGNALS:
    void processingChanged();
    // Sent by the code Qt generates when the MEMBER property is written with a new value; the
    // class itself emits it nowhere.
    void checkableChanged();
    void valuesCheckedChanged();
    void progressChanged();
    void sourceChanged();
    void sampleRequestsChanged();
    void terminatedChanged();
    void loaded();
    void saved();
    void success(QString tableName);
    // Serves both a refused import and a failed sample request.
    void error(QString text);
    void sampleFileLoaded(QString fileName);

private:
    void setProcessing(bool processing);

    // Made in the constructor and never replaced, as the CONSTANT property requires.
    TableModel *m_table = nullptr;
    QString m_name;
    QString m_source;
    QByteArray m_sample;
    QString m_sampleName;
    // Changed through setProcessing alone, so that each real change is signalled.
    bool m_processing = false;
    // Read only in load(), so a change matters from the next load on.
    bool m_checkable = true;
    // Stays true through later loads and saves unless the property is written back.
    bool m_terminated = false;
    // -1 until the first load, which sets 0; nothing moves it further.
    int m_progress = -1;
    int m_sampleRequests = 0;
};
