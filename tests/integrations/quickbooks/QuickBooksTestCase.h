#pragma once

#include "common/EditRecordTestCase.h"
#include "integrations/quickbooks/IQBProcessor.h"
#include "integrations/quickbooks/QuickBooksConfig.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QUuid>

// What the QuickBooks tests share: an invoicing company of the test's own
// whose provider is signed in to a QuickBooks Online company of its own in
// the service's stand-in (holding the terms 1 to 4), its configuration
// loaded as a run loads it, and reading that QuickBooks company back.
class QuickBooksTestCase : public EditRecordTestCase
{
protected:
    // Runs an export of `ids` of `company` and waits for its end.
    static bool run(IQBProcessor &processor, qint64 company, const QList<QString> &ids, int ms = 30000)
    {
        QSignalSpy finished(&processor, &IQBProcessor::finished);
        processor.process(uint(company), ids);
        return !finished.isEmpty() || finished.wait(ms);
    }

    struct Company
    {
        qint64 id = 0;
        qint64 providerId = 0;
        QString realm;
        QString path(const QString &resource, bool sandbox = false) const
        {
            return QStringLiteral("/qbo%1/v3/company/%2/%3")
                .arg(sandbox ? QStringLiteral("-sandbox") : QString(), realm, resource);
        }
    };

    Company connectedCompany(const QVariantMap &providerFields = {}, const QJsonObject &records = {})
    {
        Company company;
        const QString unique = QUuid::createUuid().toString(QUuid::Id128).left(10);
        company.id = add("companies", { { "name", "QB Test " + unique } });
        company.realm = "realm-" + unique;
        QVariantMap provider { { "companyId", company.id }, { "type", "Online" }, { "loggedIn", true },
            { "realmId", company.realm } };
        for (auto it = providerFields.constBegin(); it != providerFields.constEnd(); ++it)
            provider.insert(it.key(), it.value());
        company.providerId = add("quickbooks-providers", provider);
        QJsonObject seeded = records;
        QJsonArray terms;
        for (int i = 1; i <= 4; ++i)
            terms.append(
                QJsonObject { { "Id", QString::number(i) }, { "Name", QStringLiteral("Terms %1").arg(i) } });
        seeded.insert("Term", terms);
        const QJsonObject body { { "realmId", company.realm },
            { "sandbox", provider.value("sandbox").toBool() }, { "records", seeded } };
        server().exchange("POST", "/test/qbo/realms", QJsonDocument(body).toJson(QJsonDocument::Compact));
        return company;
    }

    // The records of a QuickBooks company by entity ("Customer": [...]).
    QJsonObject realmRecords(const QString &realm)
    {
        const auto reply = server().exchange("GET", "/test/qbo/realms/" + realm.toUtf8());
        return QJsonDocument::fromJson(reply.body).object().value("records").toObject();
    }

    // The record of `entity` whose display name (or name) is `name`.
    QJsonObject realmRecord(const QString &realm, const QString &entity, const QString &name)
    {
        for (const QJsonValue value : realmRecords(realm).value(entity).toArray()) {
            const QJsonObject record = value.toObject();
            if (record.value("DisplayName").toString() == name || record.value("Name").toString() == name)
                return record;
        }
        return {};
    }

    // Loads the company's configuration; its error text, or "" when connected.
    static QString loadConfig(QuickBooksConfig &config, qint64 company)
    {
        QSignalSpy finished(&config, &QuickBooksConfig::finished);
        config.init(uint(company));
        if (!finished.wait(10000))
            return QStringLiteral("(no answer)");
        return finished.first().at(0).toString();
    }

    // The QuickBooks bodies posted to a company's `resource`, oldest first.
    QList<QJsonObject> postedBodies(const Company &company, const QString &resource, bool sandbox = false)
    {
        QList<QJsonObject> bodies;
        for (const QVariant &entry : server().requestLog(company.path(resource, sandbox))) {
            const QVariantMap map = entry.toMap();
            if (map.value("method").toString() == "POST")
                bodies.append(QJsonObject::fromVariantMap(map.value("body").toMap()));
        }
        return bodies;
    }

    // The links the service holds for a record of an item type with a company.
    QStringList links(int itemType, qint64 itemId, qint64 company)
    {
        QStringList found;
        HttpRequest request;
        QSignalSpy done(&request, &HttpRequest::finished);
        request.get(QStringLiteral("quickbooks/list?fields=itemType,itemId,companyId,qbListId&limit=10000"));
        if (!done.wait(10000))
            return found;
        const QJsonDocument document = done.first().at(0).value<HttpResult>().document;
        for (const QJsonValue value : document.object().value("items").toArray()) {
            const QJsonObject row = value.toObject();
            if (row.value("itemType").toInteger() == itemType && row.value("itemId").toInteger() == itemId
                && row.value("companyId").toInteger() == company)
                found.append(row.value("qbListId").toString());
        }
        return found;
    }
};
