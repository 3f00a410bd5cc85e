/*
 * Writes one settlement as qbXML or as Online JSON, with one expense line for each entry of
 * expenseLines. In qbXML useCheck decides both the element name, through fieldName(), and the
 * header fields, so the two methods must follow the same flag.
 */
#include "QBBill.h"

#include <QCoreApplication>
#include <QJsonArray>

QBBill::QBBill(QObject *parent)
    : IQBAddFieldRequest(parent)
{
    entityName = QStringLiteral("Bill");
}

QString QBBill::getItemTypeName(const ItemType &type)
{
    // The texts are looked up in the "QObject" translation context, so translation entries must be
    // kept under that name.
    switch (type) {
    case NoItemType:
        return QCoreApplication::translate("QObject", "");
    case Charge:
        return QCoreApplication::translate("QObject", "Charge");
    case MoneyCode:
        return QCoreApplication::translate("QObject", "EFS Money Code");
    case FuelCard:
        return QCoreApplication::translate("QObject", "Fuel Card");
    case Toll:
        return QCoreApplication::translate("QObject", "Toll");
    case Paycheck:
        return QCoreApplication::translate("QObject", "Paycheck");
    }
    // Reached only by a number outside the enum, for example one cast from an integer; it gives a
    // null string.
    return {};
}

QString QBBill::fieldName() const
{
    // entityName stays "Bill" in check mode; only this result changes.
    return useCheck ? QStringLiteral("Check") : entityName;
}

QString QBBill::xmlData() const
{
    QString xml;
    // qbXML expects its elements in a fixed order, and the order differs by form: a check has its
    // RefNumber before TxnDate, a bill after it. This is why the number is written in two places,
    // with the limit 11 for a check and 20 for a bill.
    if (useCheck) {
        if (!bankAccount.isEmpty())
            xml += QStringLiteral("<AccountRef>") + textElement(QStringLiteral("FullName"), bankAccount, 159)
                + QStringLiteral("</AccountRef>");
        if (!vendorId.isEmpty())
            xml += QStringLiteral("<PayeeEntityRef>") + textElement(QStringLiteral("ListID"), vendorId, 25)
                + QStringLiteral("</PayeeEntityRef>");
        if (!refNumber.isEmpty())
            xml += textElement(QStringLiteral("RefNumber"), refNumber, 11);
    } else if (!vendorId.isEmpty()) {
        xml += QStringLiteral("<VendorRef>") + textElement(QStringLiteral("ListID"), vendorId, 25)
            + QStringLiteral("</VendorRef>");
    }
    if (txnDate.isValid())
        xml += element(QStringLiteral("TxnDate"), txnDate.toString(Qt::ISODate));
    if (!useCheck && !refNumber.isEmpty())
        xml += textElement(QStringLiteral("RefNumber"), refNumber, 20);
    // The two values are filled in by a single arg() call, so a percent sign followed by a digit
    // inside the first value is not taken for a placeholder.
    for (const ExpenseLine &line : expenseLines)
        xml += QStringLiteral(
            "<ExpenseLineAdd><AccountRef><ListID>%1</ListID></AccountRef><Amount>%2</Amount>"
            "</ExpenseLineAdd>")
                   .arg(encodeXmlValue(line.accountId), encodeXmlValue(line.amount));
    return xml;
}

QJsonObject QBBill::jsonData() const
{
    // DetailType must name the key that holds the line's detail object, so the two equal strings
    // have to change together.
    QJsonArray lines;
    for (const ExpenseLine &line : expenseLines)
        lines.append(QJsonObject { { QStringLiteral("Amount"), line.amount },
            { QStringLiteral("DetailType"), QStringLiteral("AccountBasedExpenseLineDetail") },
            { QStringLiteral("AccountBasedExpenseLineDetail"),
                QJsonObject { { QStringLiteral("AccountRef"),
                    QJsonObject { { QStringLiteral("value"), line.accountId } } } } } });
    return QJsonObject { { QStringLiteral("VendorRef"),
                             QJsonObject { { QStringLiteral("value"), vendorId } } },
        { QStringLiteral("TxnDate"), txnDate.isValid() ? txnDate.toString(Qt::ISODate) : QString() },
        { QStringLiteral("Line"), lines } };
}
