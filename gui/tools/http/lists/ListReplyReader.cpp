#include "ListReplyReader.h"

#include "ListReplyReading.h"
#include "ListReplyRows.h"
#include "tools/http/HttpResultParser.h"
#include "tools/http/HttpRows.h"
#include "tools/platform/LoadableModule.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <utility>

static_assert(HttpResultParser::bodyPadding >= ListReplyReader::padding);

namespace {
// The simdjson module's reading, loaded with the first list reply; null
// (every reply then takes the generic parser's road) when the module cannot
// be loaded.
const ListReplyReading *listReplyReading()
{
    static const ListReplyReading *const loaded = [] {
        const auto entry = reinterpret_cast<ListReplyReadingEntry>(
            LoadableModule::resolve(QStringLiteral("simdjson"), listReplyReadingEntryName));
        return entry ? entry() : nullptr;
    }();
    return loaded;
}

// What the reading of one reply needs of the program: the rows it fills, and
// the values made as the generic parser makes them, with the read's converter.
class ListReplyReaderProgram final : public ListReplyReading::Program
{
public:
    explicit ListReplyReaderProgram(const DisplayTimeConverter &dates)
        : m_dates(dates)
    { }

    ListReplyRows &rows(const QByteArray &body, qsizetype columns) override
    {
        made = std::make_shared<ListReplyRows>(body, columns, m_dates);
        return *made;
    }
    QVariant formatted(const QJsonValue &value) const override
    {
        return HttpResultParser::formatData(value, m_dates).toVariant();
    }
    QVariant text(const QString &text) const override
    {
        return DisplayTimeConverter::mayBeDateTime(text.constData(), text.size())
            ? m_dates.convert(text).toVariant()
            : QVariant(text);
    }
    QVariant valueOf(const ListReplyRows &rows, ListReplyRows::Cell cell) const override
    {
        return rows.valueOf(cell);
    }

    std::shared_ptr<ListReplyRows> made;

private:
    const DisplayTimeConverter &m_dates;
};
} // namespace

ListReplyReader::ListReplyReader(QStringList &fields, const DisplayTimeConverter &dates)
    : m_fields(fields)
    , m_dates(dates)
{ }

ListReplyReader::Outcome ListReplyReader::read(const QByteArray &body, HttpRows &rows, QJsonObject &members)
{
    const ListReplyReading *reading = listReplyReading();
    // Cells point into the body by 32-bit offsets.
    if (!reading || body.size() > qsizetype(std::numeric_limits<std::uint32_t>::max()))
        return Outcome::Refused;
    // The reader looks a little past the end of what it reads; the rows keep
    // the body (shared, not copied) or the padded copy.
    QByteArray kept = body;
    if (kept.capacity() - kept.size() < padding) {
        kept = QByteArray();
        kept.reserve(body.size() + padding);
        kept.append(body);
    }

    const QStringList requested = m_fields;
    ListReplyReaderProgram program(m_dates);
    QJsonObject read;
    const Outcome outcome = reading->read(kept, m_fields, program, read);
    if (outcome != Outcome::Read) {
        m_fields = requested;
        return outcome;
    }
    rows.append(std::move(program.made));
    for (auto it = read.constBegin(); it != read.constEnd(); ++it)
        members.insert(it.key(), it.value());
    return Outcome::Read;
}
