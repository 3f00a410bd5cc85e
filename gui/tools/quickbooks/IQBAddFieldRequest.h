#pragma once

#include "IQBFieldRequest.h"

#include <QJsonObject>

class IQBQueryFieldRequest;

// A request that creates or changes one QuickBooks record. The concrete
// class renders the record's inner part in each dialect (xmlData(),
// jsonData()); this frame wraps it: the qbXML Add document, or the Mod
// document when the record has an identifier, the Online body with "Id" and
// "SyncToken", and the Online resource path.
class IQBAddFieldRequest : public IQBFieldRequest
{
public:
    explicit IQBAddFieldRequest(QObject *parent);

    // Draws a new request id on every call; a record with an identifier but
    // no edit sequence takes the edit sequence from the part of the
    // identifier after its first "-".
    QString toXml() const override;
    QString toJson() const override;
    QString toQuery() const override;

    // A new lookup of this record, owned by the caller; none here.
    virtual IQBQueryFieldRequest *query() const;
    // The record's qbXML elements, in the order qbXML prescribes.
    virtual QString xmlData() const = 0;
    // The record's QuickBooks Online fields.
    virtual QJsonObject jsonData() const = 0;

protected:
    // True when the request changes a record QuickBooks holds.
    bool isModification() const { return !id.isEmpty(); }
    // `stem` followed by "Mod" for a modification, "Add" otherwise.
    QString addOrMod(const QString &stem) const;
    // "<name>value</name>".
    static QString element(const QString &name, const QString &value);
    // The element holding `value` cut to `length` characters, then escaped.
    QString textElement(const QString &name, const QString &value, qsizetype length) const;
};
