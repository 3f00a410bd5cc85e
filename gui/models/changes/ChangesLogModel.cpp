/*
 * Loads one change log entry over HTTP and turns the reply into the values the page shows.
 * loadExisting() builds the request address and hands readRecord() a callback, which runs fill()
 * on the row held in recordValues. The setters go through assign(), which signals only a real
 * change, while fill() writes the members directly.
 */
#include "ChangesLogModel.h"

#include "ChangesLogState.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRecordPath.h"
#include "tools/http/HttpRequest.h"

#include <QJsonObject>
#include <QUrl>
#include <QUrlQuery>

ChangesLogModel::ChangesLogModel(QObject *parent)
    : EditModel(QStringLiteral("qrc:///qml/pages/edit/ChangesLogPage.qml"), parent)
{ }

void ChangesLogModel::setDate(const QDateTime &date)
{
    assign(m_date, date);
}

void ChangesLogModel::setTable(const QString &table)
{
    assign(m_table, table);
}

void ChangesLogModel::setUser(const QString &user)
{
    assign(m_user, user);
}

void ChangesLogModel::setAction(const QString &action)
{
    assign(m_action, action);
}

void ChangesLogModel::setUserEmail(const QString &email)
{
    assign(m_userEmail, email);
}

void ChangesLogModel::setItemID(uint id)
{
    assign(m_itemID, id);
}

void ChangesLogModel::loadExisting()
{
    QUrl url(HttpPath::format(u"changes-logs/%1", itemId()));
    QUrlQuery query;
    // Asks for the related user along with the entry, because fill() reads the nested
    // "user.login".
    HttpRequest::bindRelations(query, QJsonObject { { QStringLiteral("user"), true } }, true);
    url.setQuery(query);
    // A failure or an empty answer keeps the shown entry and sets the error
    // text ("Not found!" when the service names none); a success fills the
    // whole entry and signals dataChanged once.
    readRecord(url.toString(), [this] { fill(recordValues); });
}

void ChangesLogModel::fill(const QVariantMap &entry)
{
    m_date = entry.value(QStringLiteral("timeStamp")).toDateTime();
    m_table = entry.value(QStringLiteral("tableName")).toString();
    m_user = HttpRecordPath::value(entry, QStringLiteral("user.login")).toString();
    // Upper-cased here, so the page gets one spelling whatever case the service uses.
    m_action = entry.value(QStringLiteral("actionId")).toString().toUpper();
    m_userEmail = entry.value(QStringLiteral("email")).toString();
    // Both states are escaped once, on loading; before() and after() return text ready for a
    // script literal, which must not be escaped again.
    m_before = ChangesLogState::toScriptLiteralBody(entry.value(QStringLiteral("stateBefore")).toString());
    m_after = ChangesLogState::toScriptLiteralBody(entry.value(QStringLiteral("stateAfter")).toString());
    m_itemID = entry.value(QStringLiteral("itemId")).toUInt();
}

#include "moc_ChangesLogModel.cpp"
