/*
 * Loads one text message with its sending user and keeps it as plain fields for the page.
 * loadExisting builds the address and hands readRecord a callback; applyRecord then copies
 * recordValues into the fields. The setters change the local fields alone, and saving sends no
 * request.
 */
#include "SmsHistoryModel.h"

#include "tools/http/HttpRecordPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpPath.h"

#include <QJsonObject>
#include <QUrl>
#include <QUrlQuery>

SmsHistoryModel::SmsHistoryModel(QObject *parent)
    : EditModel(QStringLiteral("qrc:///qml/pages/edit/SmsHistoryPage.qml"), parent)
{ }

// Shared by the setters: an equal value emits nothing, so a binding that writes back what it has
// just read does not start another round of updates.
template<typename T> void SmsHistoryModel::write(T &field, const T &value)
{
    if (field == value)
        return;
    field = value;
    Q_EMIT dataChanged();
}

void SmsHistoryModel::setApiVersion(const QString &value)
{
    write(m_apiVersion, value);
}

void SmsHistoryModel::setDirection(const QString &value)
{
    write(m_direction, value);
}

void SmsHistoryModel::setErrorCode(const QString &value)
{
    write(m_errorCode, value);
}

void SmsHistoryModel::setErrorMessage(const QString &value)
{
    write(m_errorMessage, value);
}

void SmsHistoryModel::setFrom(const QString &value)
{
    write(m_from, value);
}

void SmsHistoryModel::setPrice(const QString &value)
{
    write(m_price, value);
}

void SmsHistoryModel::setPriceUnit(const QString &value)
{
    write(m_priceUnit, value);
}

void SmsHistoryModel::setUserId(const QString &value)
{
    // The text is wrapped first because write needs the field and the value to be of the same
    // type.
    write(m_userId, DB::ForeignKey(value));
}

void SmsHistoryModel::setStatus(const QString &value)
{
    write(m_status, value);
}

void SmsHistoryModel::setTo(const QString &value)
{
    write(m_to, value);
}

void SmsHistoryModel::setUser(const QString &value)
{
    write(m_user, value);
}

void SmsHistoryModel::setDateCreated(const QDateTime &value)
{
    write(m_dateCreated, value);
}

void SmsHistoryModel::setDateSent(const QDateTime &value)
{
    write(m_dateSent, value);
}

void SmsHistoryModel::setDateUpdated(const QDateTime &value)
{
    write(m_dateUpdated, value);
}

void SmsHistoryModel::setUserCreatedDate(const QDateTime &value)
{
    write(m_userCreatedDate, value);
}

void SmsHistoryModel::setBody(const QString &value)
{
    write(m_body, value);
}

void SmsHistoryModel::updateData()
{
    loadExisting();
}

void SmsHistoryModel::loadExisting()
{
    QUrlQuery query;
    // Asks for the user relation along with the message, which is where applyRecord finds
    // "user.name".
    HttpRequest::bindRelations(query, QJsonObject { { QStringLiteral("user"), true } }, true);
    QUrl url(HttpPath::of(QStringLiteral("text-messages"), itemId()));
    url.setQuery(query);
    readRecord(url.toString(), [this] { applyRecord(); });
}

// Assigns the fields directly instead of through write, so no dataChanged is emitted here for each
// field. A missing key gives an empty text or an invalid date.
void SmsHistoryModel::applyRecord()
{
    const QVariantMap &row = recordValues;
    const auto text = [&row](const char *key) { return row.value(QString::fromLatin1(key)).toString(); };
    const auto date = [&row](const char *key) { return row.value(QString::fromLatin1(key)).toDateTime(); };
    m_apiVersion = text("apiVersion");
    m_direction = text("direction");
    m_errorCode = text("errorCode");
    m_errorMessage = text("errorMessage");
    // The service's names differ from the properties' here: "sender" fills from and, below,
    // "receiver" fills to.
    m_from = text("sender");
    m_price = text("price");
    m_priceUnit = text("priceUnit");
    m_userId = DB::ForeignKey(text("userId"));
    m_status = text("status");
    m_to = text("receiver");
    const QString userName = HttpRecordPath::value(row, QStringLiteral("user.name")).toString();
    // Without a user name the id is shown instead: userId "42" with no "user.name" gives "42".
    m_user = userName.isEmpty() ? text("userId") : userName;
    m_dateCreated = date("dateCreated");
    m_dateSent = date("dateSent");
    m_dateUpdated = date("dateUpdated");
    m_userCreatedDate = date("dateUserCreated");
    m_body = text("body");
}

void SmsHistoryModel::saveModel()
{
    // A message of the history is never sent back; the save ends here.
    Q_EMIT saved(true);
}

#include "moc_SmsHistoryModel.cpp"
