#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class EditModel;

// The base of the invoice submission providers (factoring companies, direct
// billing, a local folder): a provider is handed a list of orders, reports
// each order it is done with through handled() and ends the run with
// finished(). A run clears the error list when it starts and appends one
// message per failure; the caller reads them with getErrorList() after
// finished().
class IBillingProvider : public QObject
{
    Q_OBJECT

public:
    explicit IBillingProvider(QObject *parent = nullptr);
    ~IBillingProvider() override;

    QStringList getErrorList() const { return errorList; }

    // `name` made usable as one file or folder name: every run of the
    // characters / | < > * ? " : ; , is deleted (a backslash stays), and a
    // result of "." or ".." becomes "_" or "__", so that it can never name
    // the current or the parent folder.
    QString validFileDirName(const QString &name) const;

public Q_SLOTS:
    virtual void process(QList<uint> orderIds) = 0;
    // The edit model holding the parameters of the run; ignored here.
    virtual void setParametersModel(EditModel *model);

Q_SIGNALS:
    void finished(bool ok);
    void handled(uint orderId);
    // The run waits until the caller has obtained what the provider needs
    // for this order (0: for the run as a whole).
    void suspendProcess(uint orderId = 0);

protected:
    QStringList errorList;         // the messages of the whole run
    QStringList orderErrors;       // the messages of the order in progress
    unsigned pendingDownloads = 0; // downloads of the order in progress not answered yet
};
