#pragma once

#include "tools/http/HttpResultParser.h"

// The answer to an operation on an EDI load tender: one row of its fields,
// and the texts of its "warnings" for the tender screens.
class HttpEdiTenderResultParser : public HttpResultParser
{
    Q_OBJECT

public:
    explicit HttpEdiTenderResultParser(QObject *parent = nullptr);

    void parseDocument(const QJsonDocument &document) override;

    QStringList warnings;
};
