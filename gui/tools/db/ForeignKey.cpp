/*
 * Holds record identifiers as text in one normal form: the constructors turn empty text and
 * anything reading as 0 into an empty key, and the conversions registered with the Qt meta-type
 * system build their keys through those constructors. Comparison works on the text, so "7" and
 * "007" are different keys although both give 7 as a number.
 */
#include "ForeignKey.h"

#include <mutex>

namespace DB {

namespace {
bool readsAsZero(const QString &text)
{
    bool ok = false;
    const qulonglong number = text.toULongLong(&ok, 10);
    // Text that fails to parse, or overflows 64 bits, does not count as zero, so "abc" stays a
    // valid key.
    return ok && number == 0;
}
} // namespace

ForeignKey::ForeignKey(const QString &text)
    : m_text(text.isEmpty() || readsAsZero(text) ? QString() : text)
{ }

ForeignKey::ForeignKey(quint32 id)
    : m_text(id == 0 ? QString() : QString::number(id))
{ }

bool ForeignKey::isValid() const
{
    return !m_text.isEmpty() && !readsAsZero(m_text);
}

quint32 ForeignKey::toUInt() const
{
    bool ok = false;
    const uint number = m_text.toUInt(&ok, 10);
    return ok ? number : 0;
}

void ForeignKey::registerMetaType()
{
    static std::once_flag once;
    std::call_once(once, [] {
        qRegisterMetaType<ForeignKey>("DB::ForeignKey");
        QMetaType::registerConverter<ForeignKey, QString>(&ForeignKey::toString);
        QMetaType::registerConverter<QString, ForeignKey>(
            [](const QString &text) { return ForeignKey(text); });
        // Negative numbers become the empty key here; the unsigned conversions need no such case.
        QMetaType::registerConverter<int, ForeignKey>(
            [](int id) { return id > 0 ? ForeignKey(QString::number(id)) : ForeignKey(); });
        QMetaType::registerConverter<uint, ForeignKey>([](uint id) { return ForeignKey(quint32(id)); });
        QMetaType::registerConverter<qlonglong, ForeignKey>(
            [](qlonglong id) { return id > 0 ? ForeignKey(QString::number(id)) : ForeignKey(); });
        QMetaType::registerConverter<qulonglong, ForeignKey>(
            [](qulonglong id) { return id > 0 ? ForeignKey(QString::number(id)) : ForeignKey(); });
    });
}

} // namespace DB
