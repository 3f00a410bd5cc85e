#include "ChangesLogState.h"

#include <QRegularExpression>

namespace ChangesLogState {

QString toScriptLiteralBody(const QString &state)
{
    static const QRegularExpression lineBreaks(QStringLiteral(";|\n"));
    QString text = state;
    text.replace(u'\\', QStringLiteral("\\\\"));
    text.replace(lineBreaks, QStringLiteral("\\n"));
    text.replace(u'"', QStringLiteral("\\\""));
    // Line ends a literal may not hold, and the text that would close the
    // page's script element.
    text.replace(u'\r', QStringLiteral("\\r"));
    text.replace(QChar(0x2028), QStringLiteral("\\u2028"));
    text.replace(QChar(0x2029), QStringLiteral("\\u2029"));
    text.replace(QStringLiteral("</"), QStringLiteral("<\\/"));
    return text;
}

} // namespace ChangesLogState
