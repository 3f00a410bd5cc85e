#pragma once

#include "models/tables/HttpTableListModel.h"
#include "tools/http/HttpRequest.h"

#include <QDate>
#include <QPointer>
#include <QStringList>

class HttpParams;

// The orders of the invoicing screen: delivered, invoiced, completed and
// TONU orders, 200 a page. Every order not billed yet starts checked. The
// checked orders move to Invoiced or Completed or back in one request, which
// the service may run as a job (progress, cancel, per-order errors), and
// split into the factoring and the direct batch of a submission.
class OrdersAccountingListModel : public HttpTableListModel
{
    Q_OBJECT
    Q_PROPERTY(int progressValue READ progressValue NOTIFY progressValueChanged)
    Q_PROPERTY(int progressMaximum READ progressMaximum NOTIFY progressMaximumChanged)

public:
    // Where the invoicing company's factoring provider is looked up.
    static constexpr const char *factoringProviderPath = "orders-accounting/factoring-provider";

    explicit OrdersAccountingListModel(QObject *parent = nullptr);

    int progressValue() const { return m_progressValue; }
    int progressMaximum() const { return m_progressMaximum; }
    // The status change on its way, or none.
    HttpRequest *statusRequest() const { return m_statusRequest; }

    Q_INVOKABLE void moveToCompleted();
    // With deliveryDateAsInvoiceDate, each order's delivery date becomes its
    // invoice date and `date` is not sent.
    Q_INVOKABLE void moveToInvoiced(const QDate &date, bool deliveryDateAsInvoiceDate);
    // Back to the given order status (Delivered, Invoiced, ...).
    Q_INVOKABLE void rollBack(int rollBackToStatus);
    Q_INVOKABLE void cancelChangingStatus();

    Q_INVOKABLE double submitTotalAmount() const;
    Q_INVOKABLE QStringList selectedFactoringOrders() const;
    Q_INVOKABLE QStringList selectedDirectOrders() const;
    Q_INVOKABLE QString providersPath() const { return QString::fromLatin1(factoringProviderPath); }

    Q_INVOKABLE QString driverId(int row) const;
    Q_INVOKABLE QString coDriverId(int row) const;
    Q_INVOKABLE QString customerId(int row) const;
    Q_INVOKABLE QString carrierId(int row) const;
    Q_INVOKABLE QString companyId(int row) const;

    QStringList extraFields() const override;

public Q_SLOTS:
    QVariant formatData(int column, const QVariant &value) const override;
    bool defaultCheckedValue(int row) const override;

Q_SIGNALS:
    void progressValueChanged();
    void progressMaximumChanged();
    // The status change came back; one line per order the service refused.
    void changingStatusFinished(QString errorText);

private:
    void executeStatusChange(const QString &path, const HttpParams &params);
    void setProgressValue(int value);
    QStringList selectedOfType(int billingType) const;
    QString extraText(int row, int field) const;
    bool holdsExtraFields(int row) const;

    QPointer<HttpRequest> m_statusRequest;
    int m_progressValue = 0;
    int m_progressMaximum = 0;
};
