#pragma once

#include <QLocale>
#include <QObject>
#include <QString>

class QQmlEngine;
class QJSEngine;

// The one place that rounds money amounts, writes them as text and reads
// them back, so that every table, total and money field agrees.
//
// The text form is fixed: the prefix (by default the currency symbol of the
// default locale, "$"), then a minus sign for a negative amount, then the
// digits grouped by "," in threes, then "." and exactly `precision`
// decimals: $1,234.50, $-1,234.50. The money input field relies on the
// prefix coming first.
//
// Stateless; every operation is static. The object exists for QML only.
class MoneyConverter : public QObject
{
    Q_OBJECT

public:
    explicit MoneyConverter(QObject *parent = nullptr);

    static MoneyConverter *qmlInstance(QQmlEngine *, QJSEngine *);

    // Half away from zero, applied to the double as stored (1.005 is a little
    // below 1.005 and rounds to 1.00). A negative precision rounds to tens,
    // hundreds, ... NaN and infinities give 0; an amount too large to round
    // at that precision is returned unchanged.
    Q_INVOKABLE static double roundMoney(double money, int precision = 2);

    // Reads "$1,234.50", "-$1,234.50", "1234.5", ...: grouping commas and the
    // currency symbol are dropped, then the rest is read with "." as decimal
    // point. Anything else reads as 0.
    Q_INVOKABLE static double string2Money(const QString &text);

    Q_INVOKABLE static QString money2String(
        double money, const QString &prefix = QLocale().currencySymbol(), int precision = 2);
    Q_INVOKABLE static QString money2String(double money, int precision);
};
