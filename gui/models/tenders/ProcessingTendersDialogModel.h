#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QStringList>

// The tenders of a batch accept, reject or delete, one row each in batch
// order, with how far each has come (ProcessingTenderStatus) and the errors
// or warnings its answer brought; the processing dialog shows it. Only the
// status, errors and warnings change after a row is added.
class ProcessingTendersDialogModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum ProcessingTenderStatus {
        None = 0,
        Processing = 1,
        Finished = 2,
        FinishedWithErrors = 3,
        FinishedWithWarnings = 4,
        Canceled = 5,
    };
    Q_ENUM(ProcessingTenderStatus)

    enum Roles {
        IdRole = Qt::UserRole + 1,
        LoadNumberRole,
        StatusRole,
        ErrorsRole,
        WarningsRole,
    };

    explicit ProcessingTendersDialogModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    // Status, errors and warnings only; false when the value is unchanged.
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QHash<int, QByteArray> roleNames() const override;

    void append(uint id, const QString &loadNumber);
    // The first row of the tender, else -1.
    int getIndexById(uint id) const;
    // The first row of the tender that the batch has not reached yet
    // (status None), else -1: two rows of one id (two checked rows whose id
    // is no number both name tender 0) are told apart by the batch's order.
    int waitingRowOf(uint id) const;
    // By row; a row outside the list changes nothing.
    void setStatusAt(int row, ProcessingTenderStatus status);
    void setErrorsAt(int row, const QStringList &errors);
    void setWarningsAt(int row, const QStringList &warnings);
    // A tender not in the list changes nothing.
    void setStatus(uint id, ProcessingTenderStatus status);
    void setErrors(uint id, const QStringList &errors);
    void setWarnings(uint id, const QStringList &warnings);
    // The rows still waiting become Canceled.
    void markIncompleteAsCanceled();
    void clear();

private:
    void write(uint id, const QVariant &value, int role);

    struct Row
    {
        uint id = 0;
        QString loadNumber;
        uint status = None;
        QStringList errors;
        QStringList warnings;
    };
    QList<Row> rows;
};
