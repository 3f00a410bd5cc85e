#pragma once

#include "IQBFieldRequest.h"

// A QuickBooks list query: one record by its identifier (`id`), the records
// of one name, or the whole list. QuickBooks Online reads it page by page,
// from `startPosition` (counted from 1), `maxResults` records at a time; the
// qbXML document asks for every match at once.
class IQBQueryFieldRequest : public IQBFieldRequest
{
public:
    explicit IQBQueryFieldRequest(QObject *parent);
    IQBQueryFieldRequest(int startPosition, int maxResults, QObject *parent);

    int startPosition = 1;
    int maxResults = 100;

    QString toXml() const override;
    // Always empty: a query goes as a GET.
    QString toJson() const override;
    // "query?" and the URL query holding the statement with its paging.
    QString toQuery() const override;

    // The filter elements inside the qbXML query element.
    virtual QString xmlData() const = 0;
    // The Online statement, without paging.
    virtual QString queryData() const = 0;

    // `value` made safe for a quoted literal of a statement: each apostrophe
    // gets a backslash before it.
    QString encodeJsonValue(const QString &value) const;

protected:
    // The identifier element when `id` is set, else the name element with
    // the escaped name when there is one, else nothing. An empty element
    // name means the query has no such filter.
    QString filterXml(const QString &idElement, const QString &nameElement, const QString &name) const;
    // `statement`, then the Id condition when `id` is set, else
    // `nameCondition` (one placeholder) with the escaped name when there is one.
    QString filterStatement(
        const QString &statement, const QString &nameCondition, const QString &name) const;
};
