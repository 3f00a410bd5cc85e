#include "EmailValidator.h"

namespace {
const QString completeAddress
    = QStringLiteral("[a-zA-Z0-9._%+-]*[a-zA-Z0-9_%+-]+@[a-zA-Z0-9.-]+\\.[a-zA-Z]{2,11}");
const QString partialAddress = QStringLiteral("[a-zA-Z0-9._%+-]*@?[a-zA-Z0-9.-]*\\.?[a-zA-Z]*");

const QRegularExpression &oneAddress()
{
    static const QRegularExpression expression(completeAddress);
    return expression;
}
} // namespace

EmailValidator::EmailValidator(QObject *parent)
    : Validator(parent)
    , m_completePattern(completeAddress)
    , m_partialPattern(partialAddress)
{ }

QValidator::State EmailValidator::validate(QString &input, int &) const
{
    // An empty text holds no address and is what every pattern's start
    // allows: answered without the patterns, which compile on their first
    // match (a form's empty field is validated when the form is made).
    if (input.isEmpty()) {
        if (m_count == 1)
            Q_EMIT sigValid(false);
        return Intermediate;
    }
    if (m_count == 1)
        fixup(input);
    if (m_completePattern.match(input).hasMatch())
        return Acceptable;
    // The partial pattern matches the empty text, so this always holds.
    return m_partialPattern.match(input).hasMatch() ? Intermediate : Invalid;
}

void EmailValidator::fixup(QString &input) const
{
    static const QRegularExpression trailing(QStringLiteral("(\\s*,*)*$"));
    static const QRegularExpression leading(QStringLiteral("^(\\s*,*)*"));
    input.remove(trailing);
    input.remove(leading);
    Q_EMIT sigValid(isValid(input));
}

void EmailValidator::setCount(unsigned int count)
{
    if (count == 0 || count == m_count)
        return;
    QString complete = completeAddress;
    QString partial = partialAddress;
    for (unsigned int i = 1; i < count; ++i) {
        complete += QStringLiteral("([\\s]*,[\\s]*%1)?").arg(completeAddress);
        partial += QStringLiteral("[\\s]*(,[\\s]*%1)?").arg(partialAddress);
    }
    m_completePattern.setPattern(complete);
    m_partialPattern.setPattern(partial);
    m_count = count;
    Q_EMIT countChanged();
}

bool EmailValidator::isValid(const QString &text)
{
    return oneAddress().match(text).hasMatch();
}

#include "moc_EmailValidator.cpp"
