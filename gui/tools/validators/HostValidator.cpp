/*
 * Decides whether a text is a complete mail host by trying three forms in turn: IPv4, IPv6 and
 * dotted name. validate() asks isHost() first and falls back on a plain character check, which
 * separates unfinished text from impossible text.
 */
#include "HostValidator.h"

#include <QHostAddress>
#include <QRegularExpression>

namespace {

bool isIPv4(const QString &text)
{
    static const QRegularExpression pattern(
        QStringLiteral("^(25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])(\\.(25[0-5]|2[0-4][0-9]|1[0-9][0-9]|["
                       "1-9]?[0-9])){3}$"));
    return pattern.match(text).hasMatch();
}

bool isIPv6(const QString &text)
{
    // Without this test a text with no colon would go on to QHostAddress, whose parser also reads
    // IPv4 forms.
    if (!text.contains(QLatin1Char(':')))
        return false;
    // In "fe80::1%eth0" the address part is "fe80::1"; a "%" with nothing after it is refused.
    const qsizetype zone = text.indexOf(QLatin1Char('%'));
    const QString address = zone < 0 ? text : text.left(zone);
    if (zone >= 0 && zone == text.size() - 1)
        return false;
    // A trailing IPv4 part must itself be dotted decimal.
    const qsizetype lastColon = address.lastIndexOf(QLatin1Char(':'));
    const QString tail = address.mid(lastColon + 1);
    if (tail.contains(QLatin1Char('.')) && !isIPv4(tail))
        return false;
    QHostAddress host;
    return host.setAddress(text) && host.protocol() == QAbstractSocket::IPv6Protocol;
}

bool isHostName(const QString &text)
{
    // The first group needs at least one label with its dot, so "localhost" alone does not match.
    static const QRegularExpression pattern(
        QStringLiteral("^([A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?\\.)+[A-Za-z]([A-Za-z0-9-]*[A-Za-z0-9])?$"));
    return pattern.match(text).hasMatch();
}

} // namespace

HostValidator::HostValidator(QObject *parent)
    : QValidator(parent)
{ }

bool HostValidator::isHost(const QString &text)
{
    const QString host = text.trimmed();
    return isIPv4(host) || isIPv6(host) || isHostName(host);
}

QValidator::State HostValidator::validate(QString &input, int &) const
{
    if (isHost(input))
        return Acceptable;
    static const QRegularExpression characters(QStringLiteral("^\\s*[A-Za-z0-9.:%_-]*\\s*$"));
    return characters.match(input).hasMatch() ? Intermediate : Invalid;
}

#include "moc_HostValidator.cpp"
