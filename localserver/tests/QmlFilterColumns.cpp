/*
 * Scans the client's QML sources as text with regular expressions and yields one entry for each
 * field a filter column names. No QML is parsed: a column is found only when its body holds no
 * braces of its own, and its name and value are each read to the end of their line.
 */
#include "QmlFilterColumns.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace localserver::test {

std::string QmlFilterColumn::serviceField() const
{
    // Without a dot rfind() gives npos, and npos + 1 wraps to 0, so the whole name is kept.
    std::string name = field.substr(field.rfind('.') + 1);
    if (!name.empty())
        name[0] = char(std::tolower(static_cast<unsigned char>(name[0])));
    return name;
}

std::vector<QmlFilterColumn> qmlFilterColumns()
{
    std::vector<QmlFilterColumn> columns;
    const std::regex block(R"re(TableFilterColumn\s*\{([^{}]*)\})re");
    const std::regex name(R"re(\bname\s*:\s*([^\n]*))re");
    const std::regex value(R"re(\bvalue\s*:\s*([^\n]*))re");
    const std::regex operation(R"re(\boperation\s*:\s*"([^"]*)")re");
    const std::regex literal(R"re("([A-Za-z][A-Za-z0-9_.]*)")re");
    for (const auto &entry : std::filesystem::recursive_directory_iterator(FERROW_CLIENT_QML)) {
        if (entry.path().extension() != ".qml")
            continue;
        std::ifstream in(entry.path());
        std::stringstream read;
        read << in.rdbuf();
        const std::string text = read.str();
        for (auto it = std::sregex_iterator(text.begin(), text.end(), block); it != std::sregex_iterator();
             ++it) {
            const std::string body = (*it)[1];
            std::smatch n, v, o;
            if (!std::regex_search(body, n, name) || !std::regex_search(body, v, value))
                continue;
            std::string shown = v[1];
            shown.erase(shown.find_last_not_of(" \t\r") + 1);
            const std::string op
                = std::regex_search(body, o, operation) ? std::string(o[1]) : std::string("=");
            // A named copy, because the regex iterators below point into it.
            const std::string names = n[1];
            // A name listing two fields gives two entries with the same operation and value.
            for (auto f = std::sregex_iterator(names.begin(), names.end(), literal);
                 f != std::sregex_iterator(); ++f)
                columns.push_back({ entry.path().filename().string(), (*f)[1], op, shown });
        }
    }
    return columns;
}

} // namespace localserver::test
