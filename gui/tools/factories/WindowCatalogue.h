#pragma once

#include <QObject>
#include <QString>

// What the window factory can open in this build: the page documents under
// qrc:/qml/pages/ and the list tables of the catalogue. The menus show only
// the entries whose window exists.
class WindowCatalogue : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // A page by its path under qml/pages/, without ".qml" ("reports/IFTAReportPage").
    Q_INVOKABLE static bool hasPage(const QString &path);
    // A list table by its id ("drivers").
    Q_INVOKABLE static bool hasTable(const QString &name);
};
