#include "quickitems/charts/PieSlices.h"

#include <QPieSeries>
#include <QPieSlice>
#include <QTest>

// A pie series filled in one call: each slice's name, value and colour in
// order, the border given, the slices before gone; anything but a pie series
// is refused.
class TestPieSlices : public QObject
{
    Q_OBJECT

private slots:
    void fillsTheSeries_data()
    {
        QTest::addColumn<QVariantList>("slices");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QList<qreal>>("values");
        QTest::addColumn<QList<QColor>>("colors");
        const auto slice = [](const QString &label, const QVariant &value, const QVariant &color) {
            return QVariantMap { { QStringLiteral("label"), label }, { QStringLiteral("value"), value },
                { QStringLiteral("color"), color } };
        };
        QTest::newRow("colours as names, values as numbers")
            << QVariantList { slice(QStringLiteral("Heartland Foods"), 1200.5, QStringLiteral("#1e88e5")),
                   slice(QStringLiteral("Lone Star Steel"), 800, QStringLiteral("#43a047")) }
            << QStringList { QStringLiteral("Heartland Foods"), QStringLiteral("Lone Star Steel") }
            << QList<qreal> { 1200.5, 800 } << QList<QColor> { QColor(0x1e88e5), QColor(0x43a047) };
        QTest::newRow("colours as colours, values as texts")
            << QVariantList { slice(QStringLiteral("A"), QStringLiteral("3.25"), QColor(Qt::red)) }
            << QStringList { QStringLiteral("A") } << QList<qreal> { 3.25 } << QList<QColor> { QColor(Qt::red) };
        QTest::newRow("no slices") << QVariantList {} << QStringList {} << QList<qreal> {} << QList<QColor> {};
    }
    void fillsTheSeries()
    {
        QFETCH(QVariantList, slices);
        QFETCH(QStringList, labels);
        QFETCH(QList<qreal>, values);
        QFETCH(QList<QColor>, colors);
        QPieSeries series;
        series.append(QStringLiteral("Before"), 5);
        int added = 0;
        connect(&series, &QPieSeries::added, this, [&](const QList<QPieSlice *> &list) { added += list.size() ? 1 : 0; });
        QVERIFY(PieSlices::replace(&series, slices, QColor(Qt::white)));
        QCOMPARE(series.count(), labels.size());
        // The slices go in at once.
        QCOMPARE(added, labels.isEmpty() ? 0 : 1);
        for (int i = 0; i < labels.size(); ++i) {
            QPieSlice *made = series.slices().at(i);
            QCOMPARE(made->label(), labels.at(i));
            QCOMPARE(made->value(), values.at(i));
            QCOMPARE(made->color(), colors.at(i));
            QCOMPARE(made->borderColor(), QColor(Qt::white));
        }
    }
    void refusesAnythingButAPieSeries()
    {
        QObject other;
        QVERIFY(!PieSlices::replace(&other, { QVariantMap { { QStringLiteral("label"), QStringLiteral("A") } } },
            QColor(Qt::white)));
        QVERIFY(!PieSlices::replace(nullptr, {}, QColor(Qt::white)));
    }
};

QTEST_MAIN(TestPieSlices)
#include "tst_pieslices.moc"
