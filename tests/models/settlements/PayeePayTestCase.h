#pragma once

#include "common/EditRecordTestCase.h"
#include "models/settlements/SettlementItemsListModel.h"
#include "models/settlements/SettlementsInterface.h"
#include "models/settlements/SettlementsItemsListModel.h"

#include <QSignalSpy>
#include <QTest>

// What the carrier and staff pay-run tests share: the company of the run
// (Northwind Freight Lines), records seeded on the service for a case, the
// bodies the service received, and waiting for lists and preparations.
class PayeePayTestCase : public EditRecordTestCase
{
protected:
    QString company; // Northwind Freight Lines

    void findCompany() { company = idByName("companies", "Northwind Freight Lines"); }

    // Stores records of a kind as they are; their ids.
    QStringList seed(const QString &path, const QVariantList &records)
    {
        QStringList ids;
        for (const QVariant &made : server().addRecords(tenant(), path, records))
            ids.append(made.toMap().value("id").toString());
        return ids;
    }

    QString seedOne(const QString &path, const QVariantMap &record)
    {
        const QStringList ids = seed(path, { record });
        return ids.isEmpty() ? QString() : ids.first();
    }

    // Creates a record the way the client does; its id, empty on failure.
    static QString create(const QString &path, const QVariantMap &record)
    {
        HttpRequest request;
        QSignalSpy done(&request, &HttpRequest::finished);
        request.post(path, HttpParams(record));
        if (!done.wait(10000))
            return QString();
        const HttpResult result = done.first().at(0).value<HttpResult>();
        if (!result.isSuccess())
            return QString();
        return QString::number(result.document.object().value("id").toInteger());
    }

    // An invoiced order of the company for seeded legs: a load its pay runs
    // pay (a Delivered one only with "Include Delivered/TONU orders").
    QString seedOrder(const QString &number)
    {
        return seedOne("orders",
            { { "orderNumber", number }, { "status", "Invoiced" }, { "type", "General" },
                { "invoicingCompanyId", company.toLongLong() }, { "rate", 2000 },
                { "deliveryDate", QDate::currentDate().addDays(-3).toString(Qt::ISODate) } });
    }

    // A leg of an order hauled by a carrier, ended three days ago.
    QString seedLeg(const QString &order, const QString &carrier, double payUnit,
        double distance = 100, const QVariantMap &extra = {})
    {
        QVariantMap leg { { "carrierId", carrier.toLongLong() }, { "payUnit", payUnit },
            { "distance", distance }, { "status", "Loaded" },
            { "dateTo", QDate::currentDate().addDays(-3).toString(Qt::ISODate) + "T12:00:00.000Z" } };
        leg.insert(extra);
        // A leg's status, dates and skip marks are the dispatch's and the pay
        // runs': it is stored as the service books it.
        return seedOne(QStringLiteral("orders/%1/movements").arg(order), leg);
    }

    QString seedCarrierCharge(
        const QString &carrier, const QString &type, double rate, const QVariantMap &extra = {})
    {
        QVariantMap charge { { "carrierId", carrier.toLongLong() }, { "type", type }, { "rate", rate },
            { "date", QDate::currentDate().addDays(-2).toString(Qt::ISODate) },
            { "description", type + " " + QString::number(rate) } };
        charge.insert(extra);
        return seedOne("carrier-charges", charge);
    }

    static QString seedUserCharge(const QString &user, const QString &type, double rate)
    {
        return create(QStringLiteral("users/%1/charges").arg(user),
            { { "type", type }, { "rate", rate },
                { "date", QDate::currentDate().addDays(-2).toString(Qt::ISODate) },
                { "description", type } });
    }

    QVariantList bodies(const QString &path, const QString &method = "POST")
    {
        QVariantList out;
        for (const QVariant &entry : server().requestLog(path))
            if (entry.toMap().value("method").toString() == method)
                out.append(entry.toMap().value("body"));
        return out;
    }

    static int rowOf(const ListMenuItemsModel &list, const QString &id)
    {
        for (int row = 0; row < list.rowCount(); ++row)
            if (list.index(row).data(ListMenuItemsModel::IdRole).toString() == id)
                return row;
        return -1;
    }

    static bool isChecked(const ListMenuItemsModel &list, const QString &id)
    {
        const int row = rowOf(list, id);
        return row >= 0 && list.index(row).data(ListMenuItemsModel::CheckedRole).toBool();
    }

    static QStringList idsOf(const ListMenuItemsModel &list)
    {
        QStringList ids;
        for (int row = 0; row < list.rowCount(); ++row)
            ids.append(list.index(row).data(ListMenuItemsModel::IdRole).toString());
        return ids;
    }

    static bool loadAll(SettlementsItemsListModel &list)
    {
        // Clearing a filled list resets it once, the answer once more.
        const int expected = list.rowCount() > 0 ? 2 : 1;
        QSignalSpy reset(&list, &QAbstractItemModel::modelReset);
        list.addAll();
        return QTest::qWaitFor([&] { return reset.count() >= expected; }, 10000);
    }

    // Runs the approved payees (or one) and waits for the end.
    static bool run(SettlementsItemsListModel &list, const QString &id = QString())
    {
        QSignalSpy finished(&list, &SettlementsItemsListModel::finished);
        list.process(id);
        return finished.count() > 0 || finished.wait(20000);
    }

    // The preparation of a payee, loaded.
    template<typename Model> static Model *prepared(SettlementsItemsListModel &list, const QString &id)
    {
        list.initModelById(id);
        auto *model = qobject_cast<Model *>(list.itemModel(id));
        if (!model)
            return nullptr;
        QSignalSpy selected(model, &SettlementsInterface::selected);
        model->select();
        return selected.count() > 0 || selected.wait(10000) ? model : nullptr;
    }

    // Waits for one table change of a preparation to come back.
    static bool settled(SettlementsInterface &model)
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
};
