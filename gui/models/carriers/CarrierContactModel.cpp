#include "CarrierContactModel.h"

#include "CarrierSubRecord.h"
#include "tools/http/HttpParams.h"

CarrierContactModel::CarrierContactModel(QObject *parent)
    : EditModel(QStringLiteral("qrc:///qml/pages/edit/CarrierContactPage.qml"), parent)
{ }

void CarrierContactModel::setCarrierId(const QString &id)
{
    if (carriers::assignKey(m_carrierId, id))
        Q_EMIT dataChanged();
}

#define CONTACT_SETTER(setter, type, member)                                                                 \
    void CarrierContactModel::setter(type value)                                                             \
    {                                                                                                        \
        if (member == value)                                                                                 \
            return;                                                                                          \
        member = value;                                                                                      \
        Q_EMIT dataChanged();                                                                                \
    }

CONTACT_SETTER(setName, const QString &, m_name)
CONTACT_SETTER(setTitle, const QString &, m_title)
CONTACT_SETTER(setPhone, const QString &, m_phone)
CONTACT_SETTER(setFax, const QString &, m_fax)
CONTACT_SETTER(setEmail, const QString &, m_email)
CONTACT_SETTER(setTollFreeNumber, const QString &, m_tollFreeNumber)
CONTACT_SETTER(setAfterHoursNumber, const QString &, m_afterHoursNumber)
CONTACT_SETTER(setComments, const QString &, m_comments)
CONTACT_SETTER(setPrimary, bool, m_primary)

#undef CONTACT_SETTER

void CarrierContactModel::clear()
{
    for (QString *text : { &m_name, &m_title, &m_phone, &m_fax, &m_email, &m_tollFreeNumber,
             &m_afterHoursNumber, &m_comments })
        text->clear();
    m_primary = false;
    Q_EMIT dataChanged();
}

void CarrierContactModel::loadExisting()
{
    const QString path = carriers::subPath(m_carrierId, "contacts", itemId());
    if (path.isEmpty()) {
        m_errorText = tr("Not found!");
        Q_EMIT loaded(false);
        return;
    }
    const int load = loadNumber();
    HttpRequest *request = carriers::newRequest();
    connect(request, &HttpRequest::finished, this, [this, load](const HttpResult &result) {
        if (!isLatestLoad(load))
            return;
        recordValues = carriers::firstRow(result);
        if (result.isSuccess() && !recordValues.isEmpty()) {
            // The carrier is the page's: the answer does not change it.
            const auto text
                = [this](const char *key) { return recordValues.value(QString::fromLatin1(key)).toString(); };
            m_name = text("name");
            m_title = text("title");
            m_phone = text("phone");
            m_fax = text("fax");
            m_email = text("email");
            m_tollFreeNumber = text("tollFreeNumber");
            m_afterHoursNumber = text("afterHoursNumber");
            m_comments = text("comments");
            m_primary = recordValues.value(QStringLiteral("isPrimary")).toBool();
            Q_EMIT dataChanged();
        } else {
            m_errorText = result.errorText;
            if (m_errorText.isEmpty() && recordValues.isEmpty())
                m_errorText = tr("Not found!");
        }
        Q_EMIT loaded(false);
    });
    request->get(path);
}

void CarrierContactModel::saveModel()
{
    const bool creating = isNew();
    const QString path = creating ? carriers::subPath(m_carrierId, "contacts")
                                  : carriers::subPath(m_carrierId, "contacts", itemId());
    if (path.isEmpty()) {
        m_errorText = tr("Not found!");
        Q_EMIT saved(false);
        return;
    }
    HttpParams params;
    params.insert(QStringLiteral("name"), m_name);
    params.insert(QStringLiteral("isPrimary"), m_primary);
    params.insert(QStringLiteral("title"), m_title);
    params.insert(QStringLiteral("phone"), m_phone);
    params.insert(QStringLiteral("fax"), m_fax);
    params.insert(QStringLiteral("email"), m_email);
    params.insert(QStringLiteral("tollFreeNumber"), m_tollFreeNumber);
    params.insert(QStringLiteral("afterHoursNumber"), m_afterHoursNumber);
    params.insert(QStringLiteral("comments"), m_comments);
    params.insert(QStringLiteral("carrierId"), m_carrierId);
    HttpRequest *request = carriers::newRequest();
    connect(request, &HttpRequest::finished, this, [this, creating](const HttpResult &result) {
        if (creating)
            setId(carriers::firstRow(result).value(QStringLiteral("id")).toString());
        m_errorText = result.errorText;
        Q_EMIT saved(result.isSuccess());
    });
    if (creating)
        request->post(path, params, 0);
    else
        request->put(path, params);
}
