#include "models/shop/PartLines.h"

#include <QTest>

namespace {

PartLines::Line line(const QString &id, const QString &name, const QString &serial = QString())
{
    PartLines::Line l;
    l.id = id;
    l.partId = QStringLiteral("7");
    l.name = name;
    l.serialNumber = serial;
    return l;
}

// "<id or serial>" of each line, in order.
QStringList order(const PartLines &lines)
{
    QStringList out;
    for (const PartLines::Line &l : lines.lines())
        out.append(l.id.isEmpty() ? l.serialNumber : l.id);
    return out;
}

} // namespace

// The one order of an order's part lines: by name, equal names by line id
// and then by arrival, kept through every change, and the keys that find a
// line again after the order moved it.
class PartLinesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void orderOfAReload_data()
    {
        QTest::addColumn<QList<PartLines::Line>>("reply");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("by name") << QList { line("3", "Oil Filter"), line("1", "Air Filter"), line("2", "Brake") }
                                 << QStringList { "1", "2", "3" };
        QTest::newRow("equal names by id") << QList { line("12", "Alternator"), line("4", "Alternator"),
            line("9", "Alternator") } << QStringList { "4", "9", "12" };
        QTest::newRow("case counts as the table compares")
            << QList { line("1", "b"), line("2", "B"), line("3", "a") } << QStringList { "2", "3", "1" };
    }
    void orderOfAReload()
    {
        QFETCH(QList<PartLines::Line>, reply);
        QFETCH(QStringList, expected);
        PartLines lines;
        lines.replace(reply);
        const QStringList first = order(lines);
        QCOMPARE(first, expected);
        // Whatever order the reply came in, the same lines stand the same way.
        QList<PartLines::Line> reversed(reply.crbegin(), reply.crend());
        lines.replace(reversed);
        QCOMPARE(order(lines), first);
    }

    // New lines without ids keep the order they came in among equal names;
    // a rename moves a line and its key still finds it.
    void newLinesAndRenames()
    {
        PartLines lines;
        lines.append(line(QString(), "Alternator", "S-1"));
        lines.append(line(QString(), "Air Filter", "S-2"));
        lines.append(line(QString(), "Alternator", "S-3"));
        QCOMPARE(order(lines), (QStringList { "S-2", "S-1", "S-3" }));
        const QString first = lines.key(1);
        lines.rename(2, "Air Dryer", QString(), QString());
        QCOMPARE(order(lines), (QStringList { "S-3", "S-2", "S-1" }));
        QCOMPARE(lines.rowOfKey(first), 2);
        lines.removeAt(0);
        QCOMPARE(lines.rowOfKey(first), 1);
        lines.removeAt(1);
        QCOMPARE(lines.rowOfKey(first), -1);
        QCOMPARE(lines.key(5), QString());
        QCOMPARE(lines.rowOfKey(QString()), -1);
    }

    void keysOfStoredLinesAreTheirIds()
    {
        PartLines lines;
        lines.replace({ line("40", "Oil Filter"), line("41", "Air Filter") });
        QCOMPARE(lines.key(0), "41");
        lines.replace({ line("39", "Air Filter"), line("40", "Oil Filter"), line("41", "Air Filter") });
        QCOMPARE(lines.rowOfKey("41"), 1);
        QCOMPARE(lines.find("7", QString()), 0);
    }
};

QTEST_GUILESS_MAIN(PartLinesTest)
#include "tst_partlines.moc"
