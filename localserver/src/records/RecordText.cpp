#include "records/RecordText.h"

#include "records/JsonText.h"

#include <algorithm>

namespace localserver {

RecordText::Member &RecordText::slot(std::string_view name)
{
    const auto it = std::lower_bound(m_members.begin(), m_members.end(), name,
        [](const Member &member, std::string_view n) { return std::string_view(member.name) < n; });
    if (it != m_members.end() && it->name == name)
        return *it;
    return *m_members.insert(it, Member { std::string(name), {}, {} });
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
    const auto it = std::lower_bound(m_members.begin(), m_members.end(), name,
        [](const Member &member, std::string_view n) { return std::string_view(member.name) < n; });
    return it != m_members.end() && it->name == name && !it->record ? &it->text : nullptr;
}

const RecordText *RecordText::object(std::string_view name) const
{
    const auto it = std::lower_bound(m_members.begin(), m_members.end(), name,
        [](const Member &member, std::string_view n) { return std::string_view(member.name) < n; });
    return it != m_members.end() && it->name == name ? it->record.get() : nullptr;
}

void RecordText::appendTo(std::string &out) const
{
    out += '{';
    bool first = true;
    for (const Member &member : m_members) {
        if (!first)
            out += ',';
        first = false;
        jsontext::appendAsWritten(out, member.name);
        out += ':';
        if (member.record)
            member.record->appendTo(out);
        else
            out += member.text;
    }
    out += '}';
}

std::string RecordText::text() const
{
    std::string out;
    out.reserve(64 * m_members.size());
    appendTo(out);
    return out;
}

} // namespace localserver
