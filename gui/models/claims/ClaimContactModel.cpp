/*
 * Loads and saves one contact kept under a claim, so the claim id has to be set before either is
 * started. Setters change a member and emit dataChanged only on a real difference. Requests answer
 * asynchronously: a load ends in loaded and a save in saved, with any failure text placed in
 * m_errorText beforehand. Load replies carry the load number they were started with, and outdated
 * ones are dropped.
 */
#include "ClaimContactModel.h"

#include "tools/http/HttpParams.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

#include <QTimer>

ClaimContactModel::ClaimContactModel(QObject *parent)
    : EditModel(QString::fromLatin1(viewSourceUrl), parent)
{ }

// Shared by the text setters; skipping equal values keeps two-way QML bindings from signalling
// back and forth.
void ClaimContactModel::setText(QString &field, const QString &value)
{
    if (field == value)
        return;
    field = value;
    Q_EMIT dataChanged();
}

void ClaimContactModel::setClaimId(const QString &id)
{
    const DB::ForeignKey key(id);
    // Compares the converted keys, so differently written ids that yield the same key count as no
    // change.
    if (key.toString() == m_claimId.toString())
        return;
    m_claimId = key;
    Q_EMIT dataChanged();
}

void ClaimContactModel::clearTexts()
{
    for (QString *text : { &m_name, &m_title, &m_phone, &m_fax, &m_email, &m_comments })
        text->clear();
}

QString ClaimContactModel::collectionPath() const
{
    // For claim 7 this gives "claims/7/contacts"; callers check the claim id first.
    return HttpPath::format(u"claims/%1/contacts", m_claimId.toString());
}

// No claim to ask under: answered in a later turn, as a reply would be.
void ClaimContactModel::failLater(bool saving)
{
    // Captured now, so a load started before the timer fires makes this answer outdated. A save is
    // answered regardless.
    const int load = loadNumber();
    QTimer::singleShot(0, this, [this, load, saving] {
        if (!saving && !isLatestLoad(load))
            return;
        m_errorText = tr("Not found!");
        if (saving) {
            Q_EMIT saved(false);
            return;
        }
        // Drops the previous contact's record, so it is not taken for the one that failed to load.
        recordValues.clear();
        Q_EMIT loaded(false);
    });
}

void ClaimContactModel::loadNew()
{
    // The claim stays: the claim page sets it before every load.
    clearTexts();
    Q_EMIT dataChanged();
    Q_EMIT loaded(false);
}

void ClaimContactModel::loadExisting()
{
    if (!m_claimId.isValid()) {
        failLater(false);
        return;
    }
    const int load = loadNumber();
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    connect(
        request, &HttpRequest::finished, this,
        [this, load](const HttpResult &result) {
            // Leaves the fields to the newer load when replies arrive out of order.
            if (!isLatestLoad(load))
                return;
            const QVariantMap row = result.parser ? result.parser->first() : QVariantMap();
            // Replaced even on failure, so no earlier contact's values remain here.
            recordValues = row;
            if (!result.isSuccess() || row.isEmpty()) {
                m_errorText = result.errorText;
                // The service's own text wins; the fallback covers a successful reply without a
                // row.
                if (m_errorText.isEmpty() && row.isEmpty())
                    m_errorText = tr("Not found!");
                Q_EMIT loaded(false);
                return;
            }
            const auto text = [&row](const char *key) { return row.value(QLatin1String(key)).toString(); };
            m_name = text("name");
            m_title = text("title");
            m_phone = text("phone");
            m_fax = text("fax");
            m_email = text("email");
            m_comments = text("comments");
            Q_EMIT dataChanged();
            Q_EMIT loaded(false);
        },
        Qt::QueuedConnection);
    request->get(HttpPath::of(collectionPath(), itemId()));
}

void ClaimContactModel::saveModel()
{
    if (!m_claimId.isValid()) {
        failLater(true);
        return;
    }
    const HttpParams params { { QStringLiteral("name"), m_name }, { QStringLiteral("title"), m_title },
        { QStringLiteral("phone"), m_phone }, { QStringLiteral("fax"), m_fax },
        { QStringLiteral("email"), m_email }, { QStringLiteral("comments"), m_comments },
        { QStringLiteral("claimId"), QVariant::fromValue(m_claimId) } };
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    connect(
        request, &HttpRequest::finished, this,
        [this](const HttpResult &result) {
            // The id from the reply is set before saved is emitted, so listeners can already use
            // it.
            if (isNew())
                setId((result.parser ? result.parser->first() : QVariantMap())
                          .value(QStringLiteral("id"))
                          .toString());
            m_errorText = result.errorText;
            Q_EMIT saved(result.isSuccess());
        },
        Qt::QueuedConnection);
    // An existing contact is put to its own path, while a new one is posted to the collection.
    if (!isNew()) {
        request->put(HttpPath::of(collectionPath(), itemId()), params);
        return;
    }
    request->post(collectionPath(), params, 0);
}

#include "moc_ClaimContactModel.cpp"
