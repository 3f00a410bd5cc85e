#pragma once

#include "IQBProcessor.h"
#include "QuickBooksItemsModel.h"

#include <QAbstractListModel>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class HttpResult;

// The controller of the QuickBooks page. For the invoicing company chosen
// there, init() loads the company's records of twelve kinds into sixteen
// checkable lists (twelve to export, four to import) and learns from the
// company's QuickBooks provider whether the page treats it as Online. Each
// step then runs one QuickBooks processor over what the chosen type selects
// in its list, with progress, and gathers the processor's error lines until
// the next init(). finished() ends every load and every step; the page
// chains the steps of a run on it. One operation runs at a time: a call
// made while another runs is refused (logged) and emits nothing.
class QuickBooks : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int progressValue READ progressValue NOTIFY progressValueChanged)
    Q_PROPERTY(int progressMaximum READ progressMaximum NOTIFY progressMaximumChanged)
    Q_PROPERTY(int isOnline READ isOnlineValue WRITE setIsOnlineValue NOTIFY isOnlineChanged)
    Q_PROPERTY(QAbstractListModel *vendorsItemsModel READ vendorsItemsModel CONSTANT)
    Q_PROPERTY(QAbstractListModel *carriersItemsModel READ carriersItemsModel CONSTANT)
    Q_PROPERTY(QAbstractListModel *customersItemsModel READ customersItemsModel CONSTANT)
    Q_PROPERTY(QAbstractListModel *driversItemsModel READ driversItemsModel CONSTANT)
    Q_PROPERTY(QAbstractListModel *invoicesItemsModel READ invoicesItemsModel CONSTANT)
    Q_PROPERTY(QAbstractListModel *settlementsItemsModel READ settlementsItemsModel CONSTANT)
    Q_PROPERTY(QAbstractListModel *staffItemsModel READ staffItemsModel CONSTANT)
    Q_PROPERTY(QAbstractListModel *partsItemsModel READ partsItemsModel CONSTANT)
    Q_PROPERTY(QAbstractListModel *servicesItemsModel READ servicesItemsModel CONSTANT)
    Q_PROPERTY(QAbstractListModel *stockOrdersItemsModel READ stockOrdersItemsModel CONSTANT)
    Q_PROPERTY(QAbstractListModel *workOrdersItemsModel READ workOrdersItemsModel CONSTANT)
    Q_PROPERTY(QAbstractListModel *accountsItemsModel READ accountsItemsModel CONSTANT)
    Q_PROPERTY(QAbstractListModel *importVendorsItemsModel READ importVendorsItemsModel CONSTANT)
    Q_PROPERTY(QAbstractListModel *importCustomersItemsModel READ importCustomersItemsModel CONSTANT)
    Q_PROPERTY(QAbstractListModel *importInvoicesItemsModel READ importInvoicesItemsModel CONSTANT)
    Q_PROPERTY(QAbstractListModel *importAccountsItemsModel READ importAccountsItemsModel CONSTANT)

public:
    // The requests of a load: the provider and the twelve lists.
    static constexpr int loadRequests = 13;

    explicit QuickBooks(QObject *parent = nullptr);

    // The error lines gathered since the last init(), one per line.
    Q_INVOKABLE QString error() const;
    Q_INVOKABLE void init(uint companyId);

    // The export steps; `index` is the type chosen for the step.
    Q_INVOKABLE void processVendors(int index);
    Q_INVOKABLE void processCarriers(int index);
    Q_INVOKABLE void processCustomers(int index);
    Q_INVOKABLE void processDrivers(int index);
    Q_INVOKABLE void processInvoices(int index);
    Q_INVOKABLE void processSettlements(int index);
    Q_INVOKABLE void processStaff(int index);
    Q_INVOKABLE void processParts(int index);
    Q_INVOKABLE void processServices(int index);
    Q_INVOKABLE void processStockOrders(int index);
    Q_INVOKABLE void processWorkOrders(int index);
    Q_INVOKABLE void processAccounts(int index);
    // The import steps.
    Q_INVOKABLE void processImportCustomers(int index);
    Q_INVOKABLE void processImportPaidInvoices(int index);
    Q_INVOKABLE void processImportAccounts(int index);
    Q_INVOKABLE void processImportVendors(int index);

    int progressValue() const { return m_progressValue; }
    int progressMaximum() const { return m_progressMaximum; }
    bool isOnline() const { return m_isOnline; }
    void setIsOnline(const bool &online);
    // Whether a load or a step is under way.
    bool isBusy() const { return m_busy; }
    // The processor of the current or last step; null before the first.
    IQBProcessor *processor() const { return m_processor; }

    QAbstractListModel *vendorsItemsModel() const { return m_vendors; }
    QAbstractListModel *carriersItemsModel() const { return m_carriers; }
    QAbstractListModel *customersItemsModel() const { return m_customers; }
    QAbstractListModel *driversItemsModel() const { return m_drivers; }
    QAbstractListModel *invoicesItemsModel() const { return m_invoices; }
    QAbstractListModel *settlementsItemsModel() const { return m_settlements; }
    QAbstractListModel *staffItemsModel() const { return m_staff; }
    QAbstractListModel *partsItemsModel() const { return m_parts; }
    QAbstractListModel *servicesItemsModel() const { return m_services; }
    QAbstractListModel *stockOrdersItemsModel() const { return m_stockOrders; }
    QAbstractListModel *workOrdersItemsModel() const { return m_workOrders; }
    QAbstractListModel *accountsItemsModel() const { return m_accounts; }
    QAbstractListModel *importVendorsItemsModel() const { return m_importVendors; }
    QAbstractListModel *importCustomersItemsModel() const { return m_importCustomers; }
    QAbstractListModel *importInvoicesItemsModel() const { return m_importInvoices; }
    QAbstractListModel *importAccountsItemsModel() const { return m_importAccounts; }

    void setProgressValue(const int &value);
    void setProgressMaximum(const int &maximum);
    void incProgressValue();
    void incProgressValueWithFinish();

    // Runs one step over `ids` (export) or `map` (import); `processor` is
    // new and becomes the controller's.
    void processExport(IQBProcessor *processor, const QList<QString> &ids);
    void processImport(IQBProcessor *processor, const QMap<QString, QString> &map, int type);

Q_SIGNALS:
    void progressValueChanged();
    void progressMaximumChanged();
    void isOnlineChanged();
    void finished();

private:
    // Where a list request puts its rows.
    enum class Fill {
        Every,          // every row
        EveryAndLinked, // every row to the export list, a linked one also to the import list
        Split,          // an unlinked row to the export list, a linked one to the import list
        Unlinked,       // only the rows without a link
    };
    struct ListLoad
    {
        const char *kind;  // of the path "quickbooks/<kind>/<company>"
        const char *error; // the line of a failed request: status, text
        QuickBooksItemsModel *exportList;
        QuickBooksItemsModel *importList; // or null
        Fill fill;
    };

    int isOnlineValue() const { return m_isOnline ? 1 : 0; }
    void setIsOnlineValue(int online) { setIsOnline(online != 0); }
    // False, with a warning, while another operation runs.
    bool startable(const char *operation) const;
    void initQbType();
    void handleQbType(const HttpResult &result);
    void loadList(const ListLoad &load);
    void handleList(const ListLoad &load, const HttpResult &result);
    void beginStep(IQBProcessor *processor);
    void stepFinished();
    QList<ListLoad> loads() const;
    // A step of `operation` run by a new processor of its class.
    template<class Processor> void exportStep(const char *operation, QuickBooksItemsModel *list, int index)
    {
        if (startable(operation))
            processExport(new Processor(this), list->idList(IQBProcessor::Type(index)));
    }
    template<class Processor> void importStep(const char *operation, QuickBooksItemsModel *list, int index)
    {
        if (startable(operation))
            processImport(new Processor(this), list->existing(IQBProcessor::Type(index)), index);
    }

    QPointer<IQBProcessor> m_processor;
    QuickBooksItemsModel *m_vendors;
    QuickBooksItemsModel *m_carriers;
    QuickBooksItemsModel *m_customers;
    QuickBooksItemsModel *m_drivers;
    QuickBooksItemsModel *m_invoices;
    QuickBooksItemsModel *m_settlements;
    QuickBooksItemsModel *m_staff;
    QuickBooksItemsModel *m_parts;
    QuickBooksItemsModel *m_services;
    QuickBooksItemsModel *m_stockOrders;
    QuickBooksItemsModel *m_workOrders;
    QuickBooksItemsModel *m_accounts;
    QuickBooksItemsModel *m_importVendors;
    QuickBooksItemsModel *m_importCustomers;
    QuickBooksItemsModel *m_importInvoices;
    QuickBooksItemsModel *m_importAccounts;
    uint m_companyId = 0;
    int m_progressValue = 0;
    int m_progressMaximum = 0;
    bool m_isOnline = false;
    bool m_busy = false;
    QStringList m_errors;
};
