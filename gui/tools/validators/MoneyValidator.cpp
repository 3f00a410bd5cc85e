/*
 * Judges a money text without its currency symbol and puts the symbol back afterwards. validate()
 * strips the symbol, plus signs and outer blanks while moving the cursor along, so that
 * DoubleValidator sees a bare number, then shifts the cursor past the symbol again. The sign rule
 * works through the bottom of the range, which setType() changes.
 */
#include "MoneyValidator.h"

#include <QLocale>

#include <cmath>

MoneyValidator::MoneyValidator(QObject *parent)
    : MoneyValidator(Signed, 9999999999999.99, -9999999999999.99, 2, parent)
{ }

MoneyValidator::MoneyValidator(Type type, double top, double bottom, int decimals, QObject *parent)
    : DoubleValidator(parent)
    , currencySymbol(QLocale().currencySymbol(QLocale::CurrencySymbol))
    , signedBottom(bottom)
{
    setTop(top);
    setBottom(bottom);
    setDecimals(decimals);
    // m_type starts as Signed, whose bottom is already set. The decimals must be set before this,
    // because UnsignedPositive derives its bottom from them.
    if (type != Signed)
        setType(type);
    setNotation(StandardNotation);
}

void MoneyValidator::applyBottom(Type type)
{
    switch (type) {
    case Signed:
        // The bottom given to the constructor comes back when the type returns to Signed.
        setBottom(signedBottom);
        break;
    case Unsigned:
        setBottom(0);
        break;
    case UnsignedPositive:
        // The smallest amount above zero: with 2 decimals it is 10^-2 = 0.01.
        setBottom(std::pow(10.0, -decimals()));
        break;
    }
}

void MoneyValidator::setType(Type type)
{
    if (type == m_type)
        return;
    applyBottom(type);
    m_type = type;
    Q_EMIT typeChanged();
}

void MoneyValidator::setMandatory(bool mandatory)
{
    if (mandatory == m_mandatory)
        return;
    m_mandatory = mandatory;
    Q_EMIT mandatoryChanged();
    Q_EMIT changed();
}

QValidator::State MoneyValidator::validate(QString &input, int &pos) const
{
    // The cursor moves by what is really removed before it, and stays
    // within the text.
    const auto removeAll = [&input, &pos](const QString &what) {
        // With the cursor at 3, removing one character at 0 moves it to 2; if it stands inside the
        // removed piece, it lands where the piece began.
        for (qsizetype at = input.indexOf(what); at >= 0; at = input.indexOf(what, at)) {
            input.remove(at, what.size());
            if (at < pos)
                pos -= int(qMin<qsizetype>(what.size(), pos - at));
        }
    };
    if (!currencySymbol.isEmpty() && input.startsWith(currencySymbol))
        removeAll(currencySymbol);
    if (input.startsWith(QLatin1Char('+')))
        removeAll(QStringLiteral("+"));
    // What the base's fixup takes away: blanks at both ends, every "+".
    qsizetype leading = 0;
    while (leading < input.size() && input.at(leading).isSpace())
        ++leading;
    // Done here although the base trims too, since the base does not move the cursor.
    input.remove(0, leading);
    pos -= int(qMin<qsizetype>(leading, qMax(0, pos)));
    removeAll(QStringLiteral("+"));
    input = input.trimmed();
    pos = qBound(0, pos, int(input.size()));

    State state;
    if (!m_mandatory && input.isEmpty())
        state = Acceptable;
    else
        state = DoubleValidator::validate(input, pos);
    // The symbol goes in whatever the state is, so even an empty field shows it.
    input.insert(0, currencySymbol);
    pos = qBound(0, pos + int(currencySymbol.size()), int(input.size()));
    return state;
}

// Takes the text by value, so the caller's text stays as it was.
bool MoneyValidator::validateText(QString input, int pos) const
{
    return validate(input, pos) == Acceptable;
}

#include "moc_MoneyValidator.cpp"
