#pragma once

#include "common/LocalServer.h"

#include <QByteArray>
#include <QList>
#include <QMetaMethod>
#include <QMetaObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QUrlQuery>
#include <QVariant>

#include <algorithm>

// The sweeps that give the models a record id holding what an address treats
// as syntax and read what the service received: a request path keeps such an
// id as one segment, a query keeps it as one value.
namespace IdSegments {

// A record id no service hands out, holding a slash, a question mark, a
// hash, a blank, a percent sign and an underscore (which a table's name
// spells for a hyphen). Each of its pieces has a mark of its own, so that a
// piece that left the id's segment, or came back changed, is found wherever
// it went.
inline const QString awkwardId = QStringLiteral("ab12/cd34?ef56#gh78 %ij90_kl12");

inline bool holdsMark(const QString &text)
{
    static const QStringList marks { QStringLiteral("ab12"), QStringLiteral("cd34"), QStringLiteral("ef56"),
        QStringLiteral("gh78"), QStringLiteral("ij90"), QStringLiteral("kl12") };
    return std::any_of(
        marks.cbegin(), marks.cend(), [&text](const QString &mark) { return text.contains(mark); });
}

// What is wrong with a path (with its query, when it has one) that was given
// the awkward id: a segment holding a piece of the id and not the whole id
// (a split, a double encoding), a query item made of a piece of it.
inline QString fault(const QString &rawPath, const QString &rawQuery)
{
    for (const QString &segment : rawPath.split(QLatin1Char('/'))) {
        const QString decoded = QUrl::fromPercentEncoding(segment.toLatin1());
        if (holdsMark(decoded) && decoded != awkwardId)
            return QStringLiteral("the segment \"%1\"").arg(segment);
    }
    for (const auto &[name, value] : QUrlQuery(rawQuery).queryItems(QUrl::FullyDecoded))
        if (holdsMark(name) || (holdsMark(value) && !value.contains(awkwardId)))
            return QStringLiteral("the query item \"%1=%2\"").arg(name, value);
    return QString();
}

// The fault of a path as a model holds it ("drivers/7/charges?tab=1").
inline QString faultOfPath(const QString &path)
{
    const qsizetype question = path.indexOf(QLatin1Char('?'));
    return fault(path.left(question), question < 0 ? QString() : path.mid(question + 1));
}

// The requests the service logged whose path or query holds a piece of the
// awkward id outside its one segment.
inline QStringList faultsOfLoggedRequests(LocalServer &server)
{
    QStringList failures;
    for (const QVariant &entry : server.requestLog(QString())) {
        const QVariantMap request = entry.toMap();
        const QString raw = request.value(QStringLiteral("rawPath")).toString();
        const QString query = request.value(QStringLiteral("query")).toString();
        if (const QString wrong = fault(raw, query); !wrong.isEmpty())
            failures << QStringLiteral("%1 %2?%3: %4")
                            .arg(request.value(QStringLiteral("method")).toString(), raw, query, wrong);
    }
    return failures;
}

// Whether some logged request carried the whole awkward id, in a segment
// or a query value: the sweep reached a request that names the record.
inline bool someRequestNamedIt(LocalServer &server)
{
    for (const QVariant &entry : server.requestLog(QString())) {
        const QVariantMap request = entry.toMap();
        for (const QString &segment :
            request.value(QStringLiteral("rawPath")).toString().split(QLatin1Char('/')))
            if (QUrl::fromPercentEncoding(segment.toLatin1()) == awkwardId)
                return true;
        const QUrlQuery query(request.value(QStringLiteral("query")).toString());
        for (const auto &item : query.queryItems(QUrl::FullyDecoded))
            if (item.second.contains(awkwardId))
                return true;
    }
    return false;
}

// The actions of a model on a record (of a window's tab, of a list's row), by
// the id the page passes: a delete, a removal, an approval or a rejection, or
// the link of a record ("addClaim"). Adds that take a local file or a
// typed text rather than a record are no such action.
inline bool isRecordAction(const QMetaMethod &method)
{
    if (method.parameterCount() != 1 || method.parameterType(0) != QMetaType::QString
        || method.access() != QMetaMethod::Public || method.methodType() == QMetaMethod::Signal)
        return false;
    const QString name = QString::fromLatin1(method.name());
    static const QStringList verbs { QStringLiteral("delete"), QStringLiteral("remove"),
        QStringLiteral("approve"), QStringLiteral("reject"), QStringLiteral("add") };
    static const QStringList notRecords { QStringLiteral("Local"), QStringLiteral("Photo"),
        QStringLiteral("Attachment"), QStringLiteral("Address"), QStringLiteral("Email"),
        QStringLiteral("Phone") };
    const auto verb = std::find_if(verbs.cbegin(), verbs.cend(), [&name](const QString &verb) {
        return name.startsWith(verb) && name.size() > verb.size() && name.at(verb.size()).isUpper();
    });
    if (verb == verbs.cend())
        return false;
    // A delete of a photo or of an e-mail provider takes a record's id.
    return *verb != QLatin1String("add")
        || std::none_of(notRecords.cbegin(), notRecords.cend(),
            [&name](const QString &part) { return name.contains(part); });
}

// The record actions a model offers beyond those of its base: a record
// window's beyond every record model's, a list's beyond every list's.
inline QList<QByteArray> recordActions(const QMetaObject *meta, const QMetaObject &base)
{
    QList<QByteArray> out;
    for (int i = base.methodCount(); i < meta->methodCount(); ++i)
        if (isRecordAction(meta->method(i)) && !out.contains(meta->method(i).methodSignature()))
            out.append(meta->method(i).methodSignature());
    return out;
}

} // namespace IdSegments
