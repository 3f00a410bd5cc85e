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
        if (!first)
            out += ',';
        first = false;
        jsontext::appendAsWritten(out, member.name);
        out += ':';
        if (member.record)
            member.record->appendTo(out);
        else
            out += member.text;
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
