/*
 * Turns stored values into what a table cell or header line displays. format() first goes through
 * the types with a rule of their own, then asks EnumColumnNames, and hands back the untouched
 * value if neither knows the type. isNumeral() and numberText() serve the totals: the first says
 * which columns are summed, the second writes the sum.
 */
#include "TableValueFormatter.h"

#include "EnumColumnNames.h"
#include "models/fleet/TruckModel.h"
#include "models/locations/LocationModel.h"
#include "models/tenders/TenderModel.h"
#include "models/suggestions/EquipmentTypeListModel.h"
#include "models/suggestions/LateReasonListModel.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/converters/MoneyConverter.h"
#include "tools/validators/LibphonenumberWebkitWrapper.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QLocale>

namespace {
QString configuredFormat(ConfigurationManager::ConfigurationName name)
{
    return ConfigurationManager::getInstance()->getStringValue(name, 0);
}

// The currency symbol is that of the default locale at the time of the call; the amount carries no
// currency of its own.
QString moneyText(double amount, int precision)
{
    return MoneyConverter::money2String(amount, QLocale().currencySymbol(QLocale::CurrencySymbol), precision);
}
} // namespace

QVariant TableValueFormatter::format(SqlTableColumn::Type type, int precision, const QVariant &value)
{
    switch (type) {
    case SqlTableColumn::Money:
        // No value at all (an amount the service leaves out for a user who
        // may not read it) shows blank, not as an amount of 0.
        if (!value.isValid())
            return QString();
        return moneyText(value.toDouble(), precision);
    // Only numbers above 0 are a yes; a missing value converts to 0 and reads as no.
    case SqlTableColumn::YesNo:
        return value.toInt() > 0 ? QCoreApplication::translate("TableModel", "Yes")
                                 : QCoreApplication::translate("TableModel", "No");
    // A value that is no date converts to an invalid one, whose text is empty, so the cell stays
    // blank.
    case SqlTableColumn::Date:
        return value.toDate().toString(configuredFormat(ConfigurationManager::DateFormat));
    case SqlTableColumn::DateTime:
        return value.toDateTime().toString(configuredFormat(ConfigurationManager::DateTimeFormat));
    case SqlTableColumn::ChangeLogAction:
        return value.toString().toUpper();
    // Written the locale's way, while Percent below is not: with two decimals and a US English
    // locale, 1234.5 is "1,234.50" here and "1234.50" there.
    case SqlTableColumn::Double:
        return QLocale().toString(value.toDouble(), 'f', precision);
    case SqlTableColumn::Percent:
        return QString::number(value.toDouble(), 'f', precision);
    case SqlTableColumn::PhoneNumber:
    case SqlTableColumn::PhoneNumberWithExtension:
        return LibphonenumberWebkitWrapper::instance()->formatInternational(value.toString());
    case SqlTableColumn::TenderStatus:
        return TenderModel::getStatusName(TenderModel::Status(int(value.toUInt())));
    case SqlTableColumn::TimeZone:
        return LocationModel::getTimeZoneName(value.toUInt());
    case SqlTableColumn::TrailerType:
        return EquipmentTypeListModel::getTypeName(value.toString());
    case SqlTableColumn::TruckStatus:
        return TruckModel::getStatusName(TruckModel::Status(int(value.toUInt())));
    case SqlTableColumn::TruckFuelType:
        return TruckModel::getFuelTypeName(value.toString());
    case SqlTableColumn::OrderStopLateReason:
        return LateReasonListModel::getReasonName(value.toString());
    default:
        break;
    }
    // Integer columns end up here too and keep their variant type, so they remain numbers and do
    // not become text.
    if (EnumColumnNames::has(type))
        return EnumColumnNames::name(type, value.toString());
    return value;
}

// TableModel sums these types, Integer as whole numbers and the others as doubles. A type added
// here also needs its case in TableModel::calcTotalHeader().
bool TableValueFormatter::isNumeral(SqlTableColumn::Type type)
{
    return type == SqlTableColumn::Money || type == SqlTableColumn::Integer || type == SqlTableColumn::Double
        || type == SqlTableColumn::Percent;
}

// Only one of the two numbers is read: `integer` for Integer columns, `real` for the rest.
QString TableValueFormatter::numberText(SqlTableColumn::Type type, int precision, double real, qint64 integer)
{
    switch (type) {
    case SqlTableColumn::Money:
        return moneyText(real, precision);
    case SqlTableColumn::Integer:
        return QString::number(integer);
    default:
        return QString::number(real, 'f', precision);
    }
}
