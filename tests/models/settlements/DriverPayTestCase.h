#pragma once

#include "common/EditRecordTestCase.h"
#include "models/settlements/SettlementOrdersListModel.h"
#include "models/settlements/SettlementsDriverModel.h"
#include "models/settlements/SettlementsDriversListModel.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

// What the pay-run tests share: the driver list of Northwind Freight Lines
// made as the settlements screen makes it, its drivers loaded for a cutoff
// far enough ahead to take every demo leg, a driver's preparation loaded,
// and the bodies the service received.
class DriverPayTestCase : public EditRecordTestCase
{
protected:
    QString company; // Northwind Freight Lines
    QString maria, aisha, tom, dana, nick, khanTrucking;
    int m_listsMade = 0;

    void findDemoRecords()
    {
        company = idByName("companies", "Northwind Freight Lines");
        maria = idByName("drivers", "Lopez", "lastName");
        aisha = idByName("drivers", "Khan", "lastName");
        tom = idByName("drivers", "Becker", "lastName");
        dana = idByName("drivers", "Whitfield", "lastName");
        nick = idByName("drivers", "Foster", "lastName");
        khanTrucking = idByName("vendors", "Khan Trucking LLC");
    }

    // Each list a day after the one before: a flat salary (Nick Foster's)
    // pays a period once, so each run pays a period of its own.
    std::unique_ptr<SettlementsDriversListModel> newList()
    {
        auto list = std::make_unique<SettlementsDriversListModel>();
        list->setInvoicingCompanyId(company);
        list->setCutoffDate(QDate::currentDate().addYears(2).addDays(m_listsMade++));
        return list;
    }

    static bool loadAll(SettlementsDriversListModel &list)
    {
        QSignalSpy reset(&list, &QAbstractItemModel::modelReset);
        list.addAll();
        return reset.wait(10000) || reset.count() > 1;
    }

    static int rowOf(const SettlementsDriversListModel &list, const QString &id)
    {
        for (int row = 0; row < list.rowCount(); ++row)
            if (list.index(row).data(ListMenuItemsModel::IdRole).toString() == id)
                return row;
        return -1;
    }

    static bool isChecked(const SettlementsDriversListModel &list, const QString &id)
    {
        const int row = rowOf(list, id);
        return row >= 0 && list.index(row).data(ListMenuItemsModel::CheckedRole).toBool();
    }

    // Approves the drivers on the service and waits for the check marks.
    static bool approve(SettlementsDriversListModel &list, const QStringList &ids, bool status = true)
    {
        QSignalSpy approved(&list, &SettlementsItemsListModel::approved);
        list.approveOrUnapprove(ids, status);
        return approved.wait(10000);
    }

    // The driver's preparation, loaded.
    static SettlementsDriverModel *prepared(SettlementsDriversListModel &list, const QString &id)
    {
        list.initModelById(id);
        auto *model = qobject_cast<SettlementsDriverModel *>(list.itemModel(id));
        if (!model)
            return nullptr;
        QSignalSpy selected(model, &SettlementsInterface::selected);
        model->select();
        return selected.wait(10000) ? model : nullptr;
    }

    // Waits for one table change of a preparation to come back.
    static bool settled(SettlementsDriverModel &model)
    {
        return QTest::qWaitFor([&model] { return model.progressValue() >= model.progressMaximum(); }, 10000);
    }

    static int rowById(const TableModel &table, const QString &id)
    {
        for (int row = 0; row < table.rows().size(); ++row)
            if (table.rows().at(row).value(0).toString() == id)
                return row;
        return -1;
    }

    // The movement of a preparation's movements table (movement id, order
    // id, load number, ...) that hauls the demo order of `orderNumber`.
    static QString legOf(const TableModel &table, const QString &orderNumber)
    {
        const QString order = idByName("orders", orderNumber, "orderNumber");
        for (const auto &row : table.rows())
            if (!order.isEmpty() && row.value(1).toString() == order)
                return row.value(0).toString();
        return {};
    }

    // Preferences -> Accounting of the company: "Include Delivered/TONU
    // orders" (off in the demo), which lets its runs pay Delivered loads.
    bool includeDelivered(bool on)
    {
        HttpRequest request;
        QSignalSpy done(&request, &HttpRequest::finished);
        request.postBulk(QStringLiteral("preferences"),
            { QVariantMap { { "key",
                                QVariantMap { { "name", "SettlementsIncludeDelivered" },
                                    { "companyId", company.toLongLong() } } },
                { "value", on ? "1" : "0" } } });
        return done.wait(10000) && done.first().at(0).value<HttpResult>().isSuccess();
    }

    QVariantList bodies(const QString &path, const QString &method = "POST")
    {
        QVariantList out;
        for (const QVariant &entry : server().requestLog(path))
            if (entry.toMap().value("method").toString() == method)
                out.append(entry.toMap().value("body"));
        return out;
    }

    // A driver record as stored.
    QVariantMap driverRecord(const QString &id)
    {
        return server().record(tenant(), "drivers", id.toLongLong());
    }
};
