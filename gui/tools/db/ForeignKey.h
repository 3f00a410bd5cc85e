#pragma once

#include <QDataStream>
#include <QDebug>
#include <QMetaType>
#include <QString>

namespace DB {

// The identifier of a record as the service knows it, held as its text. A
// key made from an empty text or from a text that reads as the number 0 is
// empty (its text is then empty too); the text is what request paths carry.
// Requests send a valid key as a number and an empty one as null.
class ForeignKey
{
public:
    ForeignKey() = default;
    explicit ForeignKey(const QString &text);
    explicit ForeignKey(quint32 id);

    // False for an empty text or one that reads (base 10) as 0; true for
    // anything else, also for a text that is no number.
    bool isValid() const;
    QString toString() const { return m_text; }
    // The key as an unsigned 32-bit number; 0 when the text is no such number.
    quint32 toUInt() const;

    // Registers the meta-type and the conversions from texts and whole
    // numbers; safe to call any number of times from any thread.
    static void registerMetaType();

    friend bool operator==(const ForeignKey &a, const ForeignKey &b) { return a.m_text == b.m_text; }
    friend bool operator!=(const ForeignKey &a, const ForeignKey &b) { return a.m_text != b.m_text; }
    friend bool operator<(const ForeignKey &a, const ForeignKey &b) { return a.m_text < b.m_text; }

    friend QDebug operator<<(QDebug debug, const ForeignKey &key) { return debug << key.m_text; }
    friend QDataStream &operator<<(QDataStream &out, const ForeignKey &key) { return out << key.m_text; }
    friend QDataStream &operator>>(QDataStream &in, ForeignKey &key)
    {
        QString text;
        in >> text;
        key = ForeignKey(text);
        return in;
    }

private:
    QString m_text;
};

} // namespace DB

Q_DECLARE_METATYPE(DB::ForeignKey)
