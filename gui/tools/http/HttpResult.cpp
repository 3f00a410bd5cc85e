#include "HttpResult.h"

#include "HttpResultParser.h"

#include <mutex>

HttpResult::HttpResult(QObject *parent)
    : QObject(parent)
{
    registerMetaType();
    setParser(new HttpResultParser);
}

HttpResult::HttpResult(HttpResultParser *newParser, QObject *parent)
    : QObject(parent)
{
    registerMetaType();
    setParser(newParser);
}

HttpResult::HttpResult(const HttpResult &other)
    : QObject(nullptr)
{
    registerMetaType();
    copy(other);
}

HttpResult::~HttpResult() = default;

HttpResult &HttpResult::operator=(const HttpResult &other)
{
    if (this != &other)
        copy(other);
    return *this;
}

void HttpResult::copy(const HttpResult &other)
{
    if (other.parent() != parent())
        setParent(other.parent());
    document = other.document;
    file = other.file;
    status = other.status;
    errorText = other.errorText;
    jsonBody = other.jsonBody;
    m_parserShare = other.m_parserShare;
    parser = other.parser;
}

void HttpResult::setParser(HttpResultParser *newParser)
{
    if (newParser == parser)
        return;
    // The parser is shared between copies, so it has no QObject parent: the
    // last copy that holds it deletes it.
    if (newParser)
        newParser->setParent(nullptr);
    m_parserShare = QSharedPointer<HttpResultParser>(newParser);
    parser = newParser;
}

void HttpResult::parseResult()
{
    if (status != 0 || !errorText.isEmpty() || !parser)
        return;
    if (!jsonBody.isEmpty()) {
        QString reason;
        QByteArray body = std::exchange(jsonBody, QByteArray());
        // Room for a reader that looks a few bytes past the end; the body is
        // this result's own, so this grows it in place, without a copy.
        body.reserve(body.size() + HttpResultParser::bodyPadding);
        if (!parser->parseBody(body, document, &reason)) {
            errorText = tr("The server sent an unreadable answer.");
            status = 0;
        }
        return;
    }
    parser->parseDocument(document);
}

void HttpResult::registerMetaType()
{
    static std::once_flag once;
    std::call_once(once, [] { qRegisterMetaType<HttpResult>("HttpResult"); });
}

#include "moc_HttpResult.cpp"
