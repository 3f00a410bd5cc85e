#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace localserver {

// Fills a message template from a record: "{{name}}" and "{{customer.name}}"
// take values of the record and of the objects in it (missing ones give
// nothing), "{{#flag}}...{{/flag}}" keeps its text only when the value is set
// (true, a non-empty text, a number other than 0). Template text is data:
// nothing in it is run.
class TemplateFiller
{
public:
    static std::string fill(const std::string &text, const nlohmann::json &record);
    static std::string valueText(const nlohmann::json &value);
};

} // namespace localserver
