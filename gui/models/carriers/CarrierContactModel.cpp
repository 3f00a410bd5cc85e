/*
 * Edits one contact of a carrier. The carrier id has to be set before a load or a save, because
 * both build their path from it. loadExisting copies the record into the fields, the generated
 * setters take the user's edits, and saveModel sends the complete set back, changed or not.
 */
#include "CarrierContactModel.h"

#include "CarrierSubRecord.h"
#include "tools/db/KeyRules.h"
#include "tools/http/HttpParams.h"

CarrierContactModel::CarrierContactModel(QObject *parent)
    : EditModel(QStringLiteral("qrc:///qml/pages/edit/CarrierContactPage.qml"), parent)
{ }

void CarrierContactModel::setCarrierId(const QString &id)
{
    // The signal goes out only when assignKey returns true.
    if (DB::assignKey(m_carrierId, id))
        Q_EMIT dataChanged();
}

// Generates the setters that differ only in type and member. An equal value returns early, so
// writing back an unchanged text sends no signal.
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
    // Going through pointers clears the members themselves, not copies. A new text field has to be
    // added to this list, or it keeps the text of the contact shown before. m_carrierId is left
    // out on purpose of the path: the next load or save still needs it.
    for (QString *text : { &m_name, &m_title, &m_phone, &m_fax, &m_email, &m_tollFreeNumber,
             &m_afterHoursNumber, &m_comments })
        text->clear();
    m_primary = false;
    // Sent once after all fields are blank, so a view never reads a mix of old and new values.
    Q_EMIT dataChanged();
}

void CarrierContactModel::loadExisting()
{
    // The carrier is the page's: the answer does not change it.
    readRecord(carriers::subPath(m_carrierId, "contacts", itemId()), [this] {
        // A key missing from the record reads as an empty text.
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
        // The record calls this flag "isPrimary", the property is "primary". A missing value reads
        // as false.
        m_primary = recordValues.value(QStringLiteral("isPrimary")).toBool();
    });
}

void CarrierContactModel::saveModel()
{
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
    // The carrier goes into the body as well as into the path.
    params.insert(QStringLiteral("carrierId"), m_carrierId);
    // A new contact is written to the carrier's collection, an existing one to the path with its
    // id.
    writeRecord(isNew() ? carriers::subPath(m_carrierId, "contacts")
                        : carriers::subPath(m_carrierId, "contacts", itemId()),
        params);
}

#include "moc_CarrierContactModel.cpp"
