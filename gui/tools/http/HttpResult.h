#pragma once

#include "HttpResultFile.h"

#include <QJsonDocument>
#include <QMetaType>
#include <QObject>
#include <QSharedPointer>

class HttpResultParser;

// The outcome of one send of an HttpRequest: an error status and text, or
// the reply body as a JSON document or a file, and the parser of the request
// kind holding the rows. A success has status 0 and an empty error text;
// consumers test both before they read anything else.
//
// Copies share the parser: every copy reads the same rows, and the parser
// lives as long as the last copy that points to it.
class HttpResult : public QObject
{
    Q_OBJECT

public:
    explicit HttpResult(QObject *parent = nullptr);
    HttpResult(HttpResultParser *parser, QObject *parent);
    HttpResult(const HttpResult &other);
    ~HttpResult() override;
    HttpResult &operator=(const HttpResult &other);

    void copy(const HttpResult &other);
    // Adopts parser (the result then owns a share of it); the previous
    // parser is released unless it is the same object.
    void setParser(HttpResultParser *parser);

    bool isSuccess() const { return status == 0 && errorText.isEmpty(); }

    // Runs on a pool thread: parses a JSON body kept by the request and
    // fills the parser's rows. A body that is no JSON turns the result into
    // an error.
    void parseResult();

    HttpResultParser *parser = nullptr;
    HttpResultFile file;
    QJsonDocument document;
    QString errorText;
    int status = 0;

    // A JSON reply body waiting for parseResult(); empty once parsed.
    QByteArray jsonBody;

    static void registerMetaType();

private:
    QSharedPointer<HttpResultParser> m_parserShare;
};

Q_DECLARE_METATYPE(HttpResult)
