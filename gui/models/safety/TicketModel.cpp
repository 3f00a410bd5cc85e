/*
 * Prepares what the ticket page shows and edits. The constructor creates the choice lists, fills
 * those for status and court result with labels from the static name functions, and lays out the
 * columns of the files and comments tables. The setters are generated by macros, apart from
 * setAmount(), which compares with a tolerance.
 */
#include "TicketModel.h"

#include "models/comments/CommentsListHttpModel.h"
#include "models/edit/RecordSetters.h"
#include "models/files/FilesListHttpModel.h"
#include "models/lists/ComboBoxListModel.h"
#include "models/suggestions/ViolationListModel.h"
#include "models/tables/TabTables.h"
#include "models/tables/TableModel.h"

#include <QtGlobal>

namespace {

using recordsetters::assign;

} // namespace

TicketModel::TicketModel(QObject *parent)
    : EditModel(QStringLiteral("qrc:///qml/pages/edit/TicketPage.qml"), parent)
    , m_courtResultsModel(new ComboBoxListModel(this))
    , m_statusModel(new ComboBoxListModel(this))
    , m_violationModel(new ViolationListModel(this))
    , m_filesModel(new FilesListHttpModel(QStringLiteral("ticket_files"), this))
    , m_commentsModel(new CommentsListHttpModel(QStringLiteral("ticket_comments"), this))
{
    // The blank entry is added by hand with a space as its label, since getCourtResultsName()
    // gives the empty text for Empty. Its value is 0, an int like those of the other entries, so a
    // choice can be matched by value.
    m_courtResultsModel->addItem(QStringLiteral(" "), 0);
    for (const CourtResult r :
        { NotGuiltyOrDismissed, ConvincedOfDifferentCharge, ConvincedOfOriginalCharge })
        m_courtResultsModel->addItem(getCourtResultsName(r), int(r));
    // This is the order of the list; each item carries its own value, so rearranging them does not
    // change what a choice means.
    for (const Status s : { Open, Close, Pending })
        m_statusModel->addItem(getStatusName(s), int(s));

    using T = SqlTableColumn;
    using TabTables::centre;
    using TabTables::left;
    // QT_TRANSLATE_NOOP only marks a heading for the translation tools and leaves it untranslated.
    // The context it names and the one handed to TabTables::columns() have to be kept alike, or
    // the translation would not be found.
    m_filesModel->initColumns(TabTables::columns("TicketModel",
        { { QT_TRANSLATE_NOOP("TicketModel", "ID"), "id", 50, 13, left, T::None },
            { QT_TRANSLATE_NOOP("TicketModel", "Date"), "date", 130, 9, centre, T::DateTime },
            { QT_TRANSLATE_NOOP("TicketModel", "Name"), "name", 250, 13, left, T::None },
            { QT_TRANSLATE_NOOP("TicketModel", "Comments"), "comments", 500, 9, left, T::None } }));
    m_commentsModel->initColumns(TabTables::columns("TicketModel",
        { { QT_TRANSLATE_NOOP("TicketModel", "ID"), "id", 50, 13, left, T::None },
            { QT_TRANSLATE_NOOP("TicketModel", "Date"), "date", 130, 9, centre, T::DateTime },
            { QT_TRANSLATE_NOOP("TicketModel", "Created By"), "createdByName", 130, 9, left, T::None },
            { QT_TRANSLATE_NOOP("TicketModel", "User Type"), "userType", 100, 9, left, T::UserType },
            { QT_TRANSLATE_NOOP("TicketModel", "Modified By"), "modifiedByName", 110, 9, centre, T::None },
            { QT_TRANSLATE_NOOP("TicketModel", "Modified Date"), "modifiedDate", 110, 9, centre,
                T::DateTime },
            { QT_TRANSLATE_NOOP("TicketModel", "Comments"), "comments", 500, 13, left, T::None } }));
}

QString TicketModel::getStatusName(TicketModel::Status status)
{
    // There is no default branch, so a compiler can warn when an enumerator is added without a
    // name; a value outside the three falls through to the empty text.
    switch (status) {
    case Open:
        return tr("Open");
    case Pending:
        return tr("Pending");
    case Close:
        return tr("Close");
    }
    return QString();
}

QString TicketModel::getCourtResultsName(TicketModel::CourtResult result)
{
    switch (result) {
    case NotGuiltyOrDismissed:
        return tr("Not Guilty / Dismissed");
    case ConvincedOfDifferentCharge:
        return tr("Convicted of a Different Charge");
    case ConvincedOfOriginalCharge:
        return tr("Convicted of a Original Charge");
    case Empty:
        break;
    }
    return QString();
}

QAbstractListModel *TicketModel::courtResultsModel() const
{
    return m_courtResultsModel;
}
QAbstractListModel *TicketModel::statusModel() const
{
    return m_statusModel;
}
QAbstractListModel *TicketModel::violationModel() const
{
    return m_violationModel;
}
TableModel *TicketModel::filesModel() const
{
    return m_filesModel;
}
TableModel *TicketModel::commentsModel() const
{
    return m_commentsModel;
}

// Fixes the class name once, so that the list below gives just setter, type and member; both
// macros are undefined after it to keep them out of the rest of the file.
#define TICKET_SETTER(setter, type, member) FERROW_RECORD_SETTER(TicketModel, setter, type, member)
#define TICKET_KEY_SETTER(setter, member) FERROW_RECORD_KEY_SETTER(TicketModel, setter, member)

TICKET_SETTER(setTicketNumber, const QString &, m_ticketNumber)
TICKET_SETTER(setViolationCode, const QString &, m_violationCode)
TICKET_SETTER(setComments, const QString &, m_comments)
TICKET_SETTER(setMemberComments, const QString &, m_memberComments)
TICKET_SETTER(setState, const QString &, m_state)
TICKET_SETTER(setCourtDate, const QDate &, m_courtDate)
TICKET_SETTER(setIssuedDate, const QDate &, m_issuedDate)
TICKET_SETTER(setDeductible, bool, m_deductible)
TICKET_SETTER(setDot, bool, m_dot)
TICKET_SETTER(setMember, bool, m_member)
TICKET_SETTER(setPaid, bool, m_paid)
TICKET_SETTER(setStatus, TicketModel::Status, m_status)
TICKET_SETTER(setCourtResult, TicketModel::CourtResult, m_courtResult)
TICKET_KEY_SETTER(setOrderId, m_orderId)
TICKET_KEY_SETTER(setTrailerId, m_trailerId)
TICKET_KEY_SETTER(setTruckId, m_truckId)
TICKET_KEY_SETTER(setDriverId, m_driverId)
TICKET_KEY_SETTER(setDefenderId, m_defenderId)
TICKET_KEY_SETTER(setCompanyId, m_companyId)

#undef TICKET_SETTER
#undef TICKET_KEY_SETTER

void TicketModel::setAmount(double value)
{
    // qFuzzyCompare() allows a difference relative to the smaller operand, which is nothing at all
    // next to 0; adding 1 to both sides gives small amounts a usable tolerance. Going from 0 to
    // 0.01 compares 1 with 1.01 and counts as a change, while 0 to 1e-15 does not.
    if (qFuzzyCompare(m_amount + 1, value + 1))
        return;
    m_amount = value;
    Q_EMIT dataChanged();
}

#include "moc_TicketModel.cpp"
