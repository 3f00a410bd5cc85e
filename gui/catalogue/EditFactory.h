#pragma once

#include <QObject>
#include <QString>

#include <functional>

class EditModel;

// Turns the name of a record window into the record model behind it, tells
// whether the signed-in user may change the window's record and gives the
// prefix of the right keys that guard the window. Holds no state.
class EditFactory : public QObject
{
    Q_OBJECT

public:
    explicit EditFactory(QObject *parent = nullptr);

    // A new record model for the window name, owned by parent, with the name
    // as its table name; null for a name without a model.
    Q_INVOKABLE static EditModel *model(const QString &name, QObject *parent = nullptr);
    // Whether model() makes a record model for the window name.
    Q_INVOKABLE static bool hasModel(const QString &name);
    // Whether a record window of the name can show anything: model() makes
    // a model for it and the page that model names is in the resources.
    // Makes no model (but for the models tests put in place).
    Q_INVOKABLE static bool hasPage(const QString &name);

    // What else a window can show in this build; the window factory asks
    // these before it offers a window, so that a window joins the menus and
    // buttons as soon as its model and page exist.
    // A page document by its path under qml/pages/, without ".qml"
    // ("reports/IFTAReportPage").
    Q_INVOKABLE static bool hasWindowPage(const QString &path);
    // A list table of the catalogue by its id ("drivers").
    Q_INVOKABLE static bool hasTable(const QString &name);
    // Whether the Import of the list starts at least one import that has
    // an import model.
    Q_INVOKABLE static bool hasImport(const QString &table);

    // May the signed-in user change a record of this window (isNew: one not
    // yet saved)?
    Q_INVOKABLE static bool isEditable(const QString &name, bool isNew);

    // The prefix of the right keys for a window or table name: sub-records
    // answer to the record they belong to.
    Q_INVOKABLE static QString rightName(const QString &name);

    // For tests: a record window whose model the maker makes, asked before
    // the window table; an empty maker removes it.
    using TestMaker = std::function<EditModel *(QObject *parent)>;
    static void setTestModel(const QString &name, TestMaker maker);
    static bool isTestModel(const QString &name);
};
