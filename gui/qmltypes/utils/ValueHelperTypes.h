#pragma once

#include "tools/converters/DateHelper.h"
#include "tools/converters/MoneyConverter.h"
#include "tools/http/filters/HttpFilterFormatter.h"

#include <QQmlEngine>

// DateHelper and MoneyConverter: stateless helpers, one new object for the
// engine (owned by it), separate from any object that C++ code makes.
struct DateHelperForeign
{
    Q_GADGET
    QML_FOREIGN(DateHelper)
    QML_NAMED_ELEMENT(DateHelper)
    QML_SINGLETON

public:
    static DateHelper *create(QQmlEngine *engine, QJSEngine *js)
    {
        return DateHelper::qmlInstance(engine, js);
    }
};

struct MoneyConverterForeign
{
    Q_GADGET
    QML_FOREIGN(MoneyConverter)
    QML_NAMED_ELEMENT(MoneyConverter)
    QML_SINGLETON

public:
    static MoneyConverter *create(QQmlEngine *engine, QJSEngine *js)
    {
        return MoneyConverter::qmlInstance(engine, js);
    }
};

// HttpFilterFormatter: the process-wide object itself, with its enumerations
// (HttpFilterFormatter.Equal, HttpFilterFormatter.And).
struct HttpFilterFormatterForeign
{
    Q_GADGET
    QML_FOREIGN(HttpFilterFormatter)
    QML_NAMED_ELEMENT(HttpFilterFormatter)
    QML_SINGLETON

public:
    static HttpFilterFormatter *create(QQmlEngine *engine, QJSEngine *js)
    {
        return HttpFilterFormatter::qmlInstance(engine, js);
    }
};
