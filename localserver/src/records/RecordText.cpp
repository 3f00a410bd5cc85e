/*
 * Keeps a record as JSON text sorted by member name and writes it out without building a tree.
 * Appended members share one string, m_text, and are found by their offsets. A member set later
 * goes to m_replaced if its name was appended, otherwise to m_added, and lookups follow the same
 * split. Writing merges the three by name. Callers must append in rising name order and before
 * setting new names that would clash, because lookups are binary searches and a name may live in
 * only one place.
 */
#include "records/RecordText.h"

#include "records/JsonText.h"

#include <algorithm>

namespace localserver {

namespace {

// The member of the name in members kept by name, or where it would go.
template<class Members> auto recordTextPlace(Members &members, std::string_view name)
{
    return std::lower_bound(members.begin(), members.end(), name,
        [](const auto &member, std::string_view n) { return std::string_view(member.name) < n; });
}

// Names are plain ASCII words nearly always, written as they are; any other
// goes through the writer of the answers.
bool recordTextPlainName(std::string_view name)
{
    // Bytes from 0x80 up fail as well, so a name with UTF-8 in it goes to the other writer.
    return std::all_of(name.begin(), name.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u >= 0x20 && u < 0x7f && c != '"' && c != '\\';
    });
}

void recordTextAppendName(std::string &out, std::string_view name)
{
    // This form is the name plus three characters, which keepName and nameOf rely on to read the
    // name back out of the text: "id": takes 5 for a name of 2.
    if (recordTextPlainName(name)) {
        out += '"';
        out += name;
        out += "\":";
    } else {
        jsontext::appendAsWritten(out, name);
        out += ':';
    }
}

} // namespace

std::string RecordText::writtenName(std::string_view name)
{
    std::string written = ",";
    recordTextAppendName(written, name);
    return written;
}

// Offsets are taken around the name, after the comma. With "a":1 already in the text (5
// characters), appending b puts the comma at 5, so at is 6 and value is 10. The end equals value
// until the caller has written the text and moves it. Offsets are 32 bits wide, which bounds the
// text's size.
void RecordText::beginAppend(std::string_view name)
{
    Appended member;
    if (!m_members.empty())
        m_text += ',';
    member.at = std::uint32_t(m_text.size());
    recordTextAppendName(m_text, name);
    member.value = std::uint32_t(m_text.size());
    member.end = member.value;
    // Needs at, value and the written name in m_text, so it comes after all three.
    keepName(member, name);
    m_members.push_back(member);
}

void RecordText::append(std::string_view name, std::string_view text)
{
    beginAppend(name);
    m_text += text;
    m_members.back().end = std::uint32_t(m_text.size());
}

void RecordText::reserve(std::size_t members, std::size_t bytes)
{
    m_members.reserve(members);
    m_text.reserve(bytes);
}

std::size_t RecordText::appendedPlace(std::string_view name) const
{
    const auto it = std::lower_bound(m_members.begin(), m_members.end(), name,
        [this](const Appended &member, std::string_view n) { return nameOf(member) < n; });
    return std::size_t(it - m_members.begin());
}

std::ptrdiff_t RecordText::appended(std::string_view name) const
{
    const std::size_t at = appendedPlace(name);
    // The search gives the place where the name would go, which may hold a later name or be the
    // end, so the name is compared.
    return at < m_members.size() && nameOf(m_members[at]) == name ? std::ptrdiff_t(at) : -1;
}

const RecordText::Set *RecordText::setMember(std::string_view name) const
{
    // An appended name is never in m_added, so the search can stop here even when the member has
    // no replacement.
    if (const std::ptrdiff_t at = appended(name); at >= 0) {
        const Appended &member = m_members[std::size_t(at)];
        return member.replaced >= 0 ? &m_replaced[std::size_t(member.replaced)] : nullptr;
    }
    const auto it = recordTextPlace(m_added, name);
    return it != m_added.end() && it->name == name ? &*it : nullptr;
}

// Gives the one place where a name's new value lives, creating it if needed, so setting a name
// twice overwrites it. The reference holds only until the next call, as either vector may move its
// elements.
RecordText::Set &RecordText::slot(std::string_view name)
{
    if (const std::ptrdiff_t at = appended(name); at >= 0) {
        Appended &member = m_members[std::size_t(at)];
        if (member.replaced < 0) {
            // An index, not a pointer, because m_replaced moves when it grows.
            member.replaced = std::int32_t(m_replaced.size());
            m_replaced.push_back({ std::string(name), {}, {} });
        }
        return m_replaced[std::size_t(member.replaced)];
    }
    const auto it = recordTextPlace(m_added, name);
    if (it != m_added.end() && it->name == name)
        return *it;
    return *m_added.insert(it, Set { std::string(name), {}, {} });
}

void RecordText::set(std::string_view name, std::string text)
{
    Set &member = slot(name);
    member.text = std::move(text);
    // Without this, find() would still report an embedded record and hide the new text.
    member.record.reset();
}

void RecordText::set(std::string_view name, std::shared_ptr<const RecordText> record)
{
    Set &member = slot(name);
    member.text.clear(); // written from the record itself
    member.record = std::move(record);
}

std::optional<std::string_view> RecordText::find(std::string_view name) const
{
    if (const std::ptrdiff_t at = appended(name); at >= 0) {
        const Appended &member = m_members[std::size_t(at)];
        // The original text stays in m_text after a replacement, so it may be returned only while
        // replaced is -1.
        if (member.replaced < 0)
            return std::string_view(m_text).substr(member.value, member.end - member.value);
    }
    const Set *found = setMember(name);
    return found && !found->record ? std::optional<std::string_view>(found->text) : std::nullopt;
}

const RecordText *RecordText::object(std::string_view name) const
{
    const Set *found = setMember(name);
    return found ? found->record.get() : nullptr;
}

namespace {

// Appends `,"name":` (without the comma for the first member) and the
// member's text, or its embedded record.
template<class Set> void recordTextAppendSet(std::string &out, bool &first, const Set &member)
{
    if (!first)
        out += ',';
    first = false;
    recordTextAppendName(out, member.name);
    out += member.text; // an embedded record's text is empty: the record is written after the name
    if (member.record)
        member.record->appendTo(out);
}

} // namespace

// Copies unchanged members in runs and breaks a run only at a replaced one. With members 0 to 4
// and 2 replaced, it copies 0 and 1, writes the replacement, then copies 3 and 4.
void RecordText::appendMembers(std::string &out, bool &first, std::size_t from, std::size_t to) const
{
    // The text of the appended members [run, i) is one piece, commas included.
    const auto copy = [&](std::size_t run, std::size_t i) {
        if (run == i)
            return;
        // A run starts at its first member's quote, so the comma before it has to be written here.
        if (!first)
            out += ',';
        first = false;
        out.append(m_text, m_members[run].at, m_members[i - 1].end - m_members[run].at);
    };
    std::size_t run = from;
    for (std::size_t i = from; i < to; ++i) {
        const Appended &member = m_members[i];
        if (member.replaced < 0)
            continue;
        copy(run, i);
        recordTextAppendSet(out, first, m_replaced[std::size_t(member.replaced)]);
        run = i + 1;
    }
    copy(run, to);
}

void RecordText::appendTo(std::string &out) const
{
    out += '{';
    bool first = true;
    // The added members merged by name into the appended ones.
    std::size_t from = 0;
    // Each added member ends a run of the appended ones. With a and c appended and b added, a is
    // written, then b, then c. Since m_added is sorted too, no run starts after its end.
    for (const Set &added : m_added) {
        const std::size_t to = appendedPlace(added.name);
        appendMembers(out, first, from, to);
        recordTextAppendSet(out, first, added);
        from = to;
    }
    appendMembers(out, first, from, m_members.size());
    out += '}';
}

std::string RecordText::text() const
{
    std::string out;
    // 64 bytes per set member is only an estimate; the string grows if embedded records need more.
    out.reserve(m_text.size() + 64 * (m_added.size() + m_replaced.size() + 1));
    appendTo(out);
    return out;
}

} // namespace localserver
