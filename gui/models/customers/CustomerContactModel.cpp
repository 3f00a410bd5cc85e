#include "CustomerContactModel.h"

#include "tools/http/HttpParams.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

#include <QTimer>

CustomerContactModel::CustomerContactModel(QObject *parent)
    : EditModel(QString::fromLatin1(viewSourceUrl), parent)
{ }

void CustomerContactModel::setText(QString &field, const QString &value)
{
    if (field == value)
        return;
    field = value;
    Q_EMIT dataChanged();
}

void CustomerContactModel::setCustomerId(const QString &id)
{
    if (id == m_customerId.toString())
        return;
    m_customerId = DB::ForeignKey(id);
    Q_EMIT dataChanged();
}

void CustomerContactModel::setBilling(bool value)
{
    if (m_billing == value)
        return;
    m_billing = value;
    Q_EMIT dataChanged();
}

void CustomerContactModel::clear()
{
    for (QString *text : { &m_name, &m_title, &m_phone, &m_fax, &m_email, &m_comments })
        text->clear();
    m_billing = false;
    Q_EMIT dataChanged();
}

QString CustomerContactModel::collectionPath() const
{
    return HttpPath::format(u"customers/%1/contacts", m_customerId.toString());
}

void CustomerContactModel::loadExisting()
{
    const int load = loadNumber();
    if (!m_customerId.isValid()) {
        // No customer to ask under: answered in a later turn, as a reply would be.
        QTimer::singleShot(0, this, [this, load] {
            if (!isLatestLoad(load))
                return;
            recordValues.clear();
            m_errorText = tr("Not found!");
            Q_EMIT loaded(false);
        });
        return;
    }
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    connect(
        request, &HttpRequest::finished, this,
        [this, load](const HttpResult &result) {
            if (!isLatestLoad(load))
                return;
            const QVariantMap row = result.parser ? result.parser->first() : QVariantMap();
            recordValues = row;
            if (!result.isSuccess() || row.isEmpty()) {
                m_errorText = result.errorText;
                if (m_errorText.isEmpty() && row.isEmpty())
                    m_errorText = tr("Not found!");
                Q_EMIT loaded(false);
                return;
            }
            // An answer that names no customer leaves the page's one.
            const DB::ForeignKey owner(row.value(QStringLiteral("customerId")).toString());
            if (owner.isValid())
                m_customerId = owner;
            const auto text = [&row](const char *key) { return row.value(QLatin1String(key)).toString(); };
            m_name = text("name");
            m_title = text("title");
            m_phone = text("phone");
            m_fax = text("fax");
            m_email = text("email");
            m_comments = text("comments");
            m_billing = row.value(QStringLiteral("billing")).toBool();
            Q_EMIT dataChanged();
            Q_EMIT loaded(false);
        },
        Qt::QueuedConnection);
    request->get(HttpPath::of(collectionPath(), itemId()));
}

void CustomerContactModel::saveModel()
{
    if (!m_customerId.isValid()) {
        QTimer::singleShot(0, this, [this] {
            m_errorText = tr("Not found!");
            Q_EMIT saved(false);
        });
        return;
    }
    HttpParams params { { QStringLiteral("name"), m_name }, { QStringLiteral("title"), m_title },
        { QStringLiteral("phone"), m_phone }, { QStringLiteral("fax"), m_fax },
        { QStringLiteral("email"), m_email }, { QStringLiteral("comments"), m_comments },
        { QStringLiteral("billing"), m_billing },
        { QStringLiteral("customerId"), QVariant::fromValue(m_customerId) } };
    const bool creating = isNew();
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    connect(
        request, &HttpRequest::finished, this,
        [this](const HttpResult &result) {
            if (isNew())
                setId((result.parser ? result.parser->first() : QVariantMap())
                          .value(QStringLiteral("id"))
                          .toString());
            m_errorText = result.errorText;
            Q_EMIT saved(result.isSuccess());
        },
        Qt::QueuedConnection);
    if (!creating) {
        request->put(HttpPath::of(collectionPath(), itemId()), params);
        return;
    }
    // A copy of a stored contact names the id it was made from.
    if (DB::ForeignKey(itemId()).isValid())
        params.insert(QStringLiteral("id"), itemId());
    request->post(collectionPath(), params, 0);
}

#include "moc_CustomerContactModel.cpp"
