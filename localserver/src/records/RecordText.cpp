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

// Appends `,"name":` (without the comma for the first member) and the
// member's text: names are plain ASCII words nearly always, written as they
// are in one piece; any other goes through the writer of the answers.
void recordTextAppendMember(std::string &out, bool first, const std::string &name, const std::string &text)
{
    const bool plain = std::all_of(name.begin(), name.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u >= 0x20 && u < 0x7f && c != '"' && c != '\\';
    });
    if (!plain) {
        if (!first)
            out += ',';
        jsontext::appendAsWritten(out, name);
        out += ':';
        out += text;
        return;
    }
    const std::size_t at = out.size();
    out.resize(at + (first ? 0 : 1) + name.size() + 3 + text.size());
    char *p = out.data() + at;
    if (!first)
        *p++ = ',';
    *p++ = '"';
    p = std::copy(name.begin(), name.end(), p);
    *p++ = '"';
    *p++ = ':';
    std::copy(text.begin(), text.end(), p);
}

} // namespace

RecordText::Member &RecordText::slot(std::string_view name)
{
    if (const auto it = recordTextPlace(m_members, name); it != m_members.end() && it->name == name)
        return *it;
    const auto it = recordTextPlace(m_added, name);
    if (it != m_added.end() && it->name == name)
        return *it;
    return *m_added.insert(it, Member { std::string(name), {}, {} });
}

const RecordText::Member *RecordText::member(std::string_view name) const
{
    if (const auto it = recordTextPlace(m_members, name); it != m_members.end() && it->name == name)
        return &*it;
    const auto it = recordTextPlace(m_added, name);
    return it != m_added.end() && it->name == name ? &*it : nullptr;
}

void RecordText::set(std::string_view name, std::string text)
{
    Member &member = slot(name);
    member.text = std::move(text);
    member.record.reset();
}

void RecordText::set(std::string_view name, std::shared_ptr<const RecordText> record)
{
    Member &member = slot(name);
    member.text.clear(); // written from the record itself
    member.record = std::move(record);
}

void RecordText::reserve(std::size_t members)
{
    m_members.reserve(members);
}

void RecordText::append(std::string name, std::string text)
{
    m_members.push_back({ std::move(name), std::move(text), {} });
}

const std::string *RecordText::find(std::string_view name) const
{
    const Member *found = member(name);
    return found && !found->record ? &found->text : nullptr;
}

const RecordText *RecordText::object(std::string_view name) const
{
    const Member *found = member(name);
    return found ? found->record.get() : nullptr;
}

void RecordText::appendTo(std::string &out) const
{
    out += '{';
    bool first = true;
    const auto write = [&](const Member &member) {
        // An embedded record's text is empty: the record is written after the name.
        recordTextAppendMember(out, first, member.name, member.text);
        first = false;
        if (member.record)
            member.record->appendTo(out);
    };
    // The two lists merged by name.
    auto added = m_added.begin();
    for (const Member &member : m_members) {
        for (; added != m_added.end() && added->name < member.name; ++added)
            write(*added);
        write(member);
    }
    for (; added != m_added.end(); ++added)
        write(*added);
    out += '}';
}

std::string RecordText::text() const
{
    std::string out;
    out.reserve(64 * (m_members.size() + m_added.size()));
    appendTo(out);
    return out;
}

} // namespace localserver
