#pragma once

#include <memory>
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
class RecordText
{
public:
    // Sets a member's text (valid JSON), in place of one of the same name.
    void set(std::string_view name, std::string text);
    // The same with an embedded record, which object() gives back.
    void set(std::string_view name, std::shared_ptr<const RecordText> record);
    void reserve(std::size_t members);
    // Appends a member whose name comes after every name the record has.
    void append(std::string name, std::string text);

    // The member's text; nullptr when the record has no such member or
    // embeds a record there (see object()).
    const std::string *find(std::string_view name) const;
    // The embedded record set under the name; nullptr for any other member.
    const RecordText *object(std::string_view name) const;
    bool empty() const { return m_members.empty() && m_added.empty(); }

    // {"name":text,...}
    void appendTo(std::string &out) const;
    std::string text() const;

private:
    struct Member
    {
        std::string name;
        std::string text;
        std::shared_ptr<const RecordText> record;
    };
    Member &slot(std::string_view name);
    const Member *member(std::string_view name) const;

    // Both by name, no name in both: the members appended, and the few set
    // later under new names (the relations of a read), which would otherwise
    // move every member after them.
    std::vector<Member> m_members;
    std::vector<Member> m_added;
};

} // namespace localserver
