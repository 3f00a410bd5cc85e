#include "IBillingProvider.h"

#include <QRegularExpression>

namespace {
const QRegularExpression &unsafeCharacters()
{
    static const QRegularExpression pattern(QStringLiteral(R"([/|<>*?":;,]+)"));
    return pattern;
}
} // namespace

IBillingProvider::IBillingProvider(QObject *parent)
    : QObject(parent)
{ }

IBillingProvider::~IBillingProvider() = default;

void IBillingProvider::setParametersModel(EditModel *)
{ }

QString IBillingProvider::validFileDirName(const QString &name) const
{
    QString valid = name;
    valid.remove(unsafeCharacters());
    // The result names a folder or file on the user's disk: it must never
    // stand for the folder it is put into, nor for its parent.
    if (valid == QLatin1String(".") || valid == QLatin1String(".."))
        valid.fill(QLatin1Char('_'));
    return valid;
}
