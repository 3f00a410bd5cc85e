#pragma once

#include <QMap>
#include <QString>
#include <QVariantList>

// The two-letter codes and English names of the US states and territories
// and of the Canadian provinces and territories, both ways. The tables are
// built once and never change; lookups run in ascending code order.
class StatesConverter
{
public:
    StatesConverter() = delete;

    // The code whose name equals `name` ignoring case (no trimming); empty
    // when none does.
    static QString getShortStateName(const QString &name);
    // The name of a code in any case; empty for a code of neither country.
    static QString getLongStateName(const QString &code);
    static QMap<QString, QString> getUsaStatesMap();
    static bool stateExist(const QString &code);
    // Each element's text in single quotes, joined by "," ("'TX','OK'").
    static QString statesToString(const QVariantList &states);

private:
    static const QMap<QString, QString> &usaStatesMap();
    static const QMap<QString, QString> &canadaStatesMap();
    static const QMap<QString, QString> &statesMap();
};
