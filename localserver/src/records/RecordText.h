#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace localserver {

// A record as the JSON text its answer carries, member by member: each
// member's value is held as the text that writing its JSON value gives, and
// the members stay in the order of their names, the order in which a JSON
// object of the service writes them. The whole record is then the text that
// writing the same record as a JSON object gives, without the record ever
// being a JSON tree.
//
// The members appended (a row's columns, in the order of their names) are
// one text, `"a":1,"b":2`, with the place of each member in it: writing the
// record copies that text in a few pieces, between the members set later.
class RecordText
{
public:
    // Sets a member's text (valid JSON), in place of one of the same name.
    void set(std::string_view name, std::string text);
    // The same with an embedded record, which object() gives back.
    void set(std::string_view name, std::shared_ptr<const RecordText> record);
    // Room for this many members appended, of about this many bytes of text.
    void reserve(std::size_t members, std::size_t bytes = 0);
    // Appends a member whose name comes after every name the record has.
    void append(std::string_view name, std::string_view text);
    // The same, its text being what write(std::string &) appends to the
    // string it is given.
    template<class Write> void appendWritten(std::string_view name, Write &&write)
    {
        beginAppend(name);
        write(m_text);
        m_members.back().end = std::uint32_t(m_text.size());
    }
    // The same with the name as writtenName() gives it, known before (the
    // columns of a list).
    template<class Write> void appendWritten(std::string_view name, std::string_view written, Write &&write)
    {
        Appended member;
        const std::size_t comma = m_members.empty() ? 1 : 0; // the first member has none
        member.at = std::uint32_t(m_text.size() + 1 - comma);
        m_text.append(written.data() + comma, written.size() - comma);
        member.value = std::uint32_t(m_text.size());
        keepName(member, name);
        write(m_text);
        member.end = std::uint32_t(m_text.size());
        m_members.push_back(member);
    }
    // `,"name":`, as the member of that name is written after another.
    static std::string writtenName(std::string_view name);

    // The member's text; nullopt when the record has no such member or
    // embeds a record there (see object()). Valid until the record changes.
    std::optional<std::string_view> find(std::string_view name) const;
    // The embedded record set under the name; nullptr for any other member.
    const RecordText *object(std::string_view name) const;
    bool empty() const { return m_members.empty() && m_added.empty(); }

    // {"name":text,...}
    void appendTo(std::string &out) const;
    std::string text() const;

private:
    // An appended member: its `"name":text` in m_text (the text from
    // `value`), members apart by one comma.
    struct Appended
    {
        std::uint32_t at = 0;
        std::uint32_t value = 0;
        std::uint32_t end = 0;
        std::int32_t nameAt = -1; // -1: the name is the text between the quotes at `at`
        std::uint32_t nameSize = 0;
        std::int32_t replaced = -1; // its member of m_replaced, once set anew
    };
    // A member set after the appended ones.
    struct Set
    {
        std::string name;
        std::string text;
        std::shared_ptr<const RecordText> record;
    };
    // Starts an appended member, writing its name.
    void beginAppend(std::string_view name);
    // Keeps the member's name in m_names unless its text holds it as it is.
    void keepName(Appended &member, std::string_view name)
    {
        if (member.value - member.at == name.size() + 3
            && std::string_view(m_text).substr(member.at + 1, name.size()) == name)
            return;
        member.nameAt = std::int32_t(m_names.size());
        member.nameSize = std::uint32_t(name.size());
        m_names += name;
    }
    std::string_view nameOf(const Appended &member) const
    {
        return member.nameAt < 0 ? std::string_view(m_text).substr(member.at + 1, member.value - member.at - 3)
                                 : std::string_view(m_names).substr(std::size_t(member.nameAt), member.nameSize);
    }
    // The first appended member whose name is not before `name`.
    std::size_t appendedPlace(std::string_view name) const;
    // The appended member of the name, or -1.
    std::ptrdiff_t appended(std::string_view name) const;
    const Set *setMember(std::string_view name) const;
    Set &slot(std::string_view name);
    // Writes the appended members [from, to), those set anew in their place.
    void appendMembers(std::string &out, bool &first, std::size_t from, std::size_t to) const;

    std::string m_text;
    std::string m_names;
    std::vector<Appended> m_members;
    // The members set in place of appended ones, and those set under new
    // names (the relations of a read), by name, merged with the appended
    // ones when written: no name is both appended and added.
    std::vector<Set> m_replaced;
    std::vector<Set> m_added;
};

} // namespace localserver
