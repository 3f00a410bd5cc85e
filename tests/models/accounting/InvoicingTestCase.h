#pragma once

#include "common/DemoAccounts.h"
#include "common/EditRecordTestCase.h"
#include "models/orders/OrderFileModel.h"
#include "models/orders/OrderRecords.h"

#include <QJsonDocument>

// What the invoicing tests share: the demo companies and bill-tos by name,
// orders of their own ready to bill, their documents, and what the service
// sent on to the providers.
class InvoicingTestCase : public EditRecordTestCase
{
protected:
    OrderRecords records { QStringLiteral("INV") };
    QString freightLines; // bills through TAFS
    QString brokerage;    // bills through Saint John Capital
    QString dedicated;    // has no provider
    QString prairieGrain; // a bill-to without an MC number
    QString greatLakes;   // a bill-to with one

    bool signInAndFindDemoRecords()
    {
        if (!signInAs(DemoAccounts::admin))
            return false;
        records.attach(server(), tenant());
        freightLines = idByName(QStringLiteral("companies"), QStringLiteral("Northwind Freight Lines"));
        brokerage = idByName(QStringLiteral("companies"), QStringLiteral("Northwind Brokerage"));
        dedicated = idByName(QStringLiteral("companies"), QStringLiteral("NW Dedicated"));
        prairieGrain = idByName(QStringLiteral("customers"), QStringLiteral("Prairie Grain Co-op"));
        greatLakes = idByName(QStringLiteral("customers"), QStringLiteral("Great Lakes Paper"));
        return !freightLines.isEmpty() && !brokerage.isEmpty() && !dedicated.isEmpty()
            && !prairieGrain.isEmpty() && !greatLakes.isEmpty();
    }

    // A delivered order of the company, billed as `billingType`; its id as text.
    QString addBillable(const QString &company, const QString &billingType, const QString &customer,
        const QVariantMap &more = {})
    {
        QVariantMap fields { { "status", "Delivered" }, { "invoicingCompanyId", company.toLongLong() },
            { "billingType", billingType }, { "customerId", customer.toLongLong() }, { "rate", 1000 },
            { "hold", false } };
        for (auto it = more.cbegin(); it != more.cend(); ++it)
            fields.insert(it.key(), it.value());
        return QString::number(records.addOrder(fields));
    }

    // Uploads one document of an order through its edit model; its id.
    static QString upload(const QString &orderId, const QString &name, const QByteArray &bytes,
        OrderFileModel::Type type, bool approved = true)
    {
        OrderFileModel file;
        file.setForeignKey(orderId);
        file.load(QStringLiteral("0"));
        if (!QTest::qWaitFor([&file] { return !file.loading(); }, 10000))
            return QString();
        file.setFileName(name);
        file.setFileData(bytes);
        file.setType(type);
        file.setApproved(approved);
        QSignalSpy saved(&file, &EditModel::saved);
        file.save();
        if (!saved.wait(10000) || !saved.first().at(0).toBool())
            return QString();
        return file.itemId();
    }

    // The batches the service sent on, oldest first.
    QVariantList submissions()
    {
        const LocalServer::Reply reply = server().exchange("GET", "/test/invoice-submissions");
        return QJsonDocument::fromJson(reply.body).toVariant().toMap().value("submissions").toList();
    }
    void clearSubmissions() { server().exchange("DELETE", "/test/invoice-submissions"); }

    // The bodies of the submissions the client posted, oldest first.
    QVariantList posted() { return saves(QStringLiteral("orders-accounting/factoring")); }
};
