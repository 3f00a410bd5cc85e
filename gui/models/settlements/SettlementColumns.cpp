/*
 * Builds the column model for a list of saved settlements, in a fixed order and with translated
 * titles. The caller's flag decides whether the payee type is among them:
 * DriverSettlementsListModel passes true and gets seven columns, while false gives six.
 */
#include "SettlementColumns.h"

#include "models/tables/ColumnsModel.h"
#include "models/tables/SqlTableColumn.h"

#include <QCoreApplication>

// The type column goes in before the company, so the company is at position 6 with it and 5
// without, counted from 0.
ColumnsModel *SettlementColumns::create(QObject *parent, bool withPayeeType)
{
    using C = SqlTableColumn;
    const QFlags<C::Attribute> required = C::Sortable | C::Required | C::VisibleByDefault;
    const QFlags<C::Attribute> shown = C::Sortable | C::VisibleByDefault;
    const QFlags<Qt::AlignmentFlag> left = Qt::AlignLeft;
    const QFlags<Qt::AlignmentFlag> right = Qt::AlignRight;
    const QFlags<Qt::AlignmentFlag> centre = Qt::AlignHCenter | Qt::AlignVCenter;
    // The class is no QObject and has no tr() of its own. Existing translations are found by this
    // context string, so changing it would lose them.
    const auto tr = [](const char *text) { return QCoreApplication::translate("SettlementColumns", text); };

    auto *columns = new ColumnsModel(parent);
    columns->addColumn(new C(C::AUTO_ID, tr("ID"), QStringLiteral("id"), 100, required, left, C::None, 2));
    columns->addColumn(new C(C::AUTO_ID, tr("Date"), QStringLiteral("date"), 110, shown, centre, C::Date, 2));
    columns->addColumn(
        new C(C::AUTO_ID, tr("Cutoff Date"), QStringLiteral("cutoffDate"), 110, shown, centre, C::Date, 2));
    columns->addColumn(new C(C::AUTO_ID, tr("Date Submitted"), QStringLiteral("emailSentDate"), 130, shown,
        centre, C::DateTime, 2));
    columns->addColumn(
        new C(C::AUTO_ID, tr("Total"), QStringLiteral("total"), 110, shown, right, C::Money, 2));
    if (withPayeeType)
        columns->addColumn(
            new C(C::AUTO_ID, tr("Type"), QStringLiteral("type"), 150, shown, left, C::SettlementsPayee, 2));
    columns->addColumn(new C(
        C::AUTO_ID, tr("Settlement Company"), QStringLiteral("companyName"), 200, shown, left, C::None, 2));
    return columns;
}
