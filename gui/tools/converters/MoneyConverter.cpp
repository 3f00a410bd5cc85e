#include "MoneyConverter.h"

#include "PlainDecimal.h"

#include <QStringView>
#include <QVarLengthArray>
#include <QtNumeric>

#include <cmath>

namespace {
// 2^63: products at or beyond it do not fit the 64-bit integer of rounding.
constexpr double integerLimit = 9223372036854775808.0;

// The digits of a rounded amount: "," between groups of three, "." before
// the decimals, a leading minus sign for a negative amount.
QString amountText(double rounded, int decimals)
{
    QString text = QString::number(std::fabs(rounded), 'f', decimals);
    qsizetype point = text.indexOf(QLatin1Char('.'));
    if (point < 0)
        point = text.size();
    for (qsizetype i = point - 3; i > 0; i -= 3)
        text.insert(i, QLatin1Char(','));
    if (rounded < 0)
        text.prepend(QLatin1Char('-'));
    return text;
}

} // namespace

MoneyConverter::MoneyConverter(QObject *parent)
    : QObject(parent)
{ }

MoneyConverter *MoneyConverter::qmlInstance(QQmlEngine *, QJSEngine *)
{
    return new MoneyConverter;
}

double MoneyConverter::roundMoney(double money, int precision)
{
    if (!qIsFinite(money))
        return 0;
    const double scale = std::pow(10.0, precision);
    // A unit of rounding beyond the range of doubles leaves nothing.
    if (scale == 0)
        return 0;
    const double scaled = money * scale;
    if (std::fabs(scaled) >= integerLimit)
        return money;
    const double halfAway = std::signbit(scaled) ? scaled - 0.5 : scaled + 0.5;
    return double(qint64(halfAway)) / scale;
}

double MoneyConverter::string2Money(const QString &text)
{
    // Exports read every money cell through here: no allocation on the way
    // for amounts of ordinary length, and the symbol of the default locale
    // taken again only when that locale changes.
    thread_local QLocale locale;
    thread_local QString symbol = locale.currencySymbol();
    if (const QLocale current; current != locale) {
        locale = current;
        symbol = locale.currencySymbol();
    }
    QVarLengthArray<QChar, 64> number;
    number.reserve(text.size());
    for (const QChar c : text) {
        if (c != QLatin1Char(','))
            number.append(c);
    }
    if (!symbol.isEmpty()) {
        // Every occurrence, left to right, as QString::remove() takes them.
        const QStringView view(number.constData(), number.size());
        qsizetype kept = 0;
        for (qsizetype at = 0; at < view.size();) {
            if (view.sliced(at).startsWith(symbol)) {
                at += symbol.size();
            } else {
                number[kept++] = view.at(at++);
            }
        }
        number.resize(kept);
    }
    if (number.isEmpty())
        return 0;
    double value = 0;
    bool ok = PlainDecimal::read(QStringView(number.constData(), number.size()), value);
    if (!ok)
        value = QStringView(number.constData(), number.size()).toDouble(&ok);
    // "nan" and "inf" are no amounts.
    return ok && qIsFinite(value) ? value : 0;
}

QString MoneyConverter::money2String(double money, const QString &prefix, int precision)
{
    return prefix + amountText(roundMoney(money, precision), qMax(precision, 0));
}

QString MoneyConverter::money2String(double money, int precision)
{
    return money2String(money, QLocale().currencySymbol(), precision);
}

#include "moc_MoneyConverter.cpp"
