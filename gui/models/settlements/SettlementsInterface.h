#pragma once

#include "SettlementModel.h"
#include "models/tables/TableModel.h"
#include "tools/db/ForeignKey.h"
#include "tools/http/HttpParams.h"

#include <QMetaEnum>

class HttpResult;

// The preparation of one payee's settlement in a pay run (a driver, a
// carrier, a staff user). The object's own rows are the payee's totals; the
// item tables are children of the subclass. A load is a fixed number of
// answers: each one counts, and the count reaching the maximum is
// selected(), when the run may post the settlement with process(), which
// reports finished().
class SettlementsInterface : public TableModel
{
    Q_OBJECT
    Q_PROPERTY(int progressValue READ progressValue NOTIFY progressValueChanged)
    Q_PROPERTY(int progressMaximum READ progressMaximum NOTIFY progressMaximumChanged)
    Q_PROPERTY(bool refreshEnabled READ refreshEnabled NOTIFY refreshEnabledChanged FINAL)

public:
    explicit SettlementsInterface(QObject *parent = nullptr);

    int progressValue() const { return m_progressValue; }
    int progressMaximum() const { return m_progressMaximum; }
    bool refreshEnabled() const { return m_refreshEnabled; }
    void incProgressValue();
    void setProgressValue(int value);
    void setProgressMaximum(int maximum);
    void setRefreshEnabled(bool enabled);
    // Sets the progress of a model that counts what it still waits for;
    // reaching the maximum from below is selected().
    void settleProgress(int value);

    // The start of every load: the progress goes back to 0.
    void initModel(const QString &companyId);
    // Whether a load is between its first and its last answer.
    bool isLoading() const { return m_progressValue > 0 && m_progressValue < m_progressMaximum; }

    // Short ids padded with "0" to four characters ("7" is "0007").
    static QString getPayeeId(const QString &id);
    // The names of an order's document types, joined by ", ".
    static QString getOrderFilesNames(const QList<QString> &types);
    // "settlements?jobId=..&sendImmediately=.." (the job only when it is a key).
    static QString settlementsProcessUrl(const DB::ForeignKey &jobId, bool sendImmediately);
    // What the user is told of a stored settlement's answer: its number,
    // payee and total, the owner's paired one, and a negative total carried
    // over to the next settlement.
    static QString postedMessage(const QVariantMap &answer, const QString &payee);
    // Emits posted() for a settlement post's answer: the payee by the name
    // the payee list shows, else by `fallback`.
    void reportPosted(const HttpResult &result, const QString &payeeId, const QString &fallback);
    template<typename Enum> static void insertEnumParam(HttpParams &params, const QString &key, Enum value)
    {
        params.insert(key, QString::fromLatin1(QMetaEnum::fromType<Enum>().valueToKey(int(value))));
    }

public Q_SLOTS:
    virtual void process(const DB::ForeignKey &jobId, bool sendImmediately) = 0;

Q_SIGNALS:
    void progressValueChanged();
    void progressMaximumChanged();
    void refreshEnabledChanged();
    void finished(bool success);
    void selected();
    // A settlement was stored: which one, whose, its total.
    void posted(const QString &message);

private:
    int m_progressValue = 0;
    int m_progressMaximum = 0;
    bool m_refreshEnabled = true;
};
