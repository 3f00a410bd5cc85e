// The ticket's record on the service: reading and storing it, its form
// fields, and its files and comments following its id.

#include "TicketModel.h"

#include "models/comments/CommentsListHttpModel.h"
#include "models/edit/RecordReply.h"
#include "models/files/FilesListHttpModel.h"
#include "tools/converters/EnumFromKey.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpPath.h"

namespace {

// One configurable form field. Plain pointers and an int let the whole table be a compile-time
// constant.
struct TicketModelRecordSetting
{
    const char *key;
    // The untranslated source text. QT_TRANSLATE_NOOP only marks it for the translation tools, in
    // the context "TicketModel"; tr() looks it up when the field is registered, and the two
    // contexts must match.
    const char *label;
    // EditFieldsModel option bits joined with "|", cast back to EditableOptions on registration.
    int options;
};

// For fields that can be hidden but not made required; in the table these are Member and Amount.
constexpr int ticketModelRecordVisibility = EditFieldsModel::EditableVisible;
constexpr int ticketModelRecordBoth = EditFieldsModel::EditableVisible | EditFieldsModel::EditableRequired;

// Fields are registered in the order of these rows. The keys are not the record's names:
// "TicketNumber" here is "ticketNumber" in fill() and saveModel(), so one cannot stand in for the
// other.
constexpr TicketModelRecordSetting ticketFields[]
    = { { "TicketNumber", QT_TRANSLATE_NOOP("TicketModel", "Ticket #"), ticketModelRecordBoth },
          { "IssuedDate", QT_TRANSLATE_NOOP("TicketModel", "Issued Date"), ticketModelRecordBoth },
          { "ViolationNumber", QT_TRANSLATE_NOOP("TicketModel", "Violation #"), ticketModelRecordBoth },
          { "Status", QT_TRANSLATE_NOOP("TicketModel", "Status"), ticketModelRecordBoth },
          { "State", QT_TRANSLATE_NOOP("TicketModel", "State"), ticketModelRecordBoth },
          { "Order", QT_TRANSLATE_NOOP("TicketModel", "Order"), ticketModelRecordBoth },
          { "Driver", QT_TRANSLATE_NOOP("TicketModel", "Driver"), ticketModelRecordBoth },
          { "Truck", QT_TRANSLATE_NOOP("TicketModel", "Truck"), ticketModelRecordBoth },
          { "Trailer", QT_TRANSLATE_NOOP("TicketModel", "Trailer"), ticketModelRecordBoth },
          { "CourtDate", QT_TRANSLATE_NOOP("TicketModel", "Court Date"), ticketModelRecordBoth },
          { "Defender", QT_TRANSLATE_NOOP("TicketModel", "Defender"), ticketModelRecordBoth },
          { "Company", QT_TRANSLATE_NOOP("TicketModel", "Company"), ticketModelRecordBoth },
          { "Member", QT_TRANSLATE_NOOP("TicketModel", "Member"), ticketModelRecordVisibility },
          { "CourtResults", QT_TRANSLATE_NOOP("TicketModel", "Court Results"), ticketModelRecordBoth },
          { "Amount", QT_TRANSLATE_NOOP("TicketModel", "Amount"), ticketModelRecordVisibility },
          { "Description", QT_TRANSLATE_NOOP("TicketModel", "Description"), ticketModelRecordBoth } };

// Keeps the first ten characters, so "2024-05-17T22:00:00Z" becomes "2024-05-17". No time zone
// conversion takes place, so the day cannot shift. Empty text or text in another form gives a null
// date.
QDate ticketModelRecordDateOf(const QVariant &value)
{
    return QDate::fromString(value.toString().left(10), Qt::ISODate);
}

} // namespace

void TicketModel::initFieldsModel()
{
    EditFieldsModel *fields = fieldsModel();
    // Without a fields model the method leaves before the flag is set, so a later call can still
    // register the fields.
    if (!fields || m_fieldsRegistered)
        return;
    m_fieldsRegistered = true;
    for (const TicketModelRecordSetting &field : ticketFields)
        fields->addField(QString::fromLatin1(field.key), tr(field.label),
            EditFieldsModel::EditableOptions(field.options), true, false);
}

// Passes fill() on as the callback for the record, so the members keep their earlier values until
// it runs.
void TicketModel::loadExisting()
{
    readRecord(HttpPath::of(QStringLiteral("tickets"), itemId()), [this] { fill(); });
}

// Overwrites every record field, also those the answer lacks: a missing key reads as empty text,
// false or 0, so nothing of an earlier record stays behind. A field added here must be added to
// saveModel() too, under the same name.
void TicketModel::fill()
{
    const auto value = [this](const char *key) { return recordValues.value(QString::fromLatin1(key)); };
    const auto text = [&](const char *key) { return value(key).toString(); };
    m_ticketNumber = text("ticketNumber");
    m_violationCode = text("violationCode");
    m_comments = text("comments");
    m_memberComments = text("memberComments");
    m_state = text("state");
    m_orderId = DB::ForeignKey(text("orderId"));
    m_trailerId = DB::ForeignKey(text("trailerId"));
    m_truckId = DB::ForeignKey(text("truckId"));
    m_driverId = DB::ForeignKey(text("driverId"));
    m_defenderId = DB::ForeignKey(text("defenderId"));
    m_courtDate = ticketModelRecordDateOf(value("courtDate"));
    m_issuedDate = ticketModelRecordDateOf(value("issuedDate"));
    m_deductible = value("deductible").toBool();
    m_dot = value("dot").toBool();
    m_member = value("member").toBool();
    m_paid = value("paid").toBool();
    // The text is matched against the enum's key names; the result may be no listed enumerator.
    m_status = enumFromKey<Status>(text("status"));
    m_courtResult = enumFromKey<CourtResult>(text("courtResult"));
    m_amount = value("amount").toDouble();
    m_companyId = DB::ForeignKey(text("companyId"));
}

// Sends the whole form and not just the changed fields, so the members must have been filled from
// the record before an existing ticket is saved.
void TicketModel::saveModel()
{
    HttpParams params;
    params.insert(QStringLiteral("ticketNumber"), m_ticketNumber);
    params.insert(QStringLiteral("violationCode"), m_violationCode);
    params.insert(QStringLiteral("comments"), m_comments);
    params.insert(QStringLiteral("memberComments"), m_memberComments);
    params.insert(QStringLiteral("state"), m_state);
    params.insert(QStringLiteral("orderId"), m_orderId);
    params.insert(QStringLiteral("trailerId"), m_trailerId);
    params.insert(QStringLiteral("truckId"), m_truckId);
    params.insert(QStringLiteral("driverId"), m_driverId);
    params.insert(QStringLiteral("defenderId"), m_defenderId);
    params.insert(QStringLiteral("courtDate"), m_courtDate);
    params.insert(QStringLiteral("issuedDate"), m_issuedDate);
    // A null in the record was read as false, and the member alone no longer shows the difference.
    // The record as read goes along so that the two can be told apart.
    params.insertKeepingNull(QStringLiteral("deductible"), m_deductible, recordValues);
    params.insertKeepingNull(QStringLiteral("dot"), m_dot, recordValues);
    params.insertKeepingNull(QStringLiteral("member"), m_member, recordValues);
    params.insertKeepingNull(QStringLiteral("paid"), m_paid, recordValues);
    // A key this client does not know goes back as the service sent it.
    insertEnumParam(params, QStringLiteral("status"), m_status, recordValues, QStringLiteral("status"));
    insertEnumParam(
        params, QStringLiteral("courtResult"), m_courtResult, recordValues, QStringLiteral("courtResult"));
    // The same applies to the amount, where a null was read as 0.
    params.insertKeepingNull(QStringLiteral("amount"), m_amount, recordValues);
    params.insert(QStringLiteral("companyId"), m_companyId);
    // A new ticket has no id yet and goes to the collection "tickets"; ticket 12, say, goes to its
    // own path, "tickets/12".
    writeRecord(isNew() ? QStringLiteral("tickets")
                        : HttpPath::of(QStringLiteral("tickets"), itemId()),
        params);
}

// Both tables get the same owner, the table name "tickets" with this id. The id passes through
// DB::ForeignKey first, so both receive it in that type's text form.
void TicketModel::onIdChanged()
{
    const QString id = DB::ForeignKey(itemId()).toString();
    m_filesModel->setForeignKeys(QStringLiteral("tickets"), id);
    m_commentsModel->setForeignKeys(QStringLiteral("tickets"), id);
}

void TicketModel::loadTabsCounters()
{
    // A ticket that is not stored yet has no id to ask counters for.
    if (isNew())
        return;
    // Pairs each counter's name with the model it belongs to.
    askCounters(this, QStringLiteral("tickets"), itemId(),
        { { "files", m_filesModel }, { "comments", m_commentsModel } });
}
