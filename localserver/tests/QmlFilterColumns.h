#pragma once

#include <string>
#include <vector>

namespace localserver::test {

// A TableFilterColumn of the program's QML pages, once for each field its
// name lists: what the program filters a list by.
struct QmlFilterColumn
{
    std::string file;      // "DriversPage.qml"
    std::string field;     // as the page names it: "driver.Status"
    std::string operation; // "=" when the column names none
    std::string value;     // as the page writes it, without the blanks after it

    // The field as the service names it: its last part, lower case first ("status").
    std::string serviceField() const;
};

// The filter columns of every QML document of the program (FERROW_CLIENT_QML).
std::vector<QmlFilterColumn> qmlFilterColumns();

} // namespace localserver::test
