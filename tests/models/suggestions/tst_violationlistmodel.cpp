/*
 * Checks the CSV parser of ViolationListModel on small texts written to a temporary directory,
 * then the model as filled from the shipped list. The parser takes the second field of a row as
 * the code and the third as the description, and returns pairs of the code and "code description".
 * The model offers these as id and text through the roles of SuggestionsListModel, which lets
 * SuggestionsListFilterModel find a text by its code. The shipped list is read once, and later
 * models share the result.
 */
#include "models/suggestions/SuggestionsListFilterModel.h"
#include "models/suggestions/ViolationListModel.h"

#include <QAbstractItemModelTester>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using Pairs = QList<QPair<QString, QString>>;

class TestViolationListModel : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;

    // Writes the content to a file of its own, numbered by a static counter so that data rows do
    // not overwrite each other. The file is closed when the function returns, before the parser
    // opens it. A failed write gives an empty path, which parsing() checks first.
    QString fixture(const QByteArray &content)
    {
        static int count = 0;
        const QString path = dir.filePath(QStringLiteral("violations%1.csv").arg(++count));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            return QString();
        return path;
    }

private Q_SLOTS:
    void parsing_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<Pairs>("pairs");

        QTest::newRow("plain row, with a byte-order mark") << QByteArray(
            "\xEF\xBB\xBFHazardous Materials,171.2(a),Failure to comply with HM regulations,HM "
            "Other,2,Yes\n") << Pairs { { "171.2(a)", "171.2(a) Failure to comply with HM regulations" } };
        QTest::newRow("quoted comma") << QByteArray(
            "Hazardous Materials,171.2(k),\"Representing vehicle with HM, none present\",Markings - "
            "HM,5,Yes\n") << Pairs { { "171.2(k)", "171.2(k) Representing vehicle with HM, none present" } };
        QTest::newRow("doubled quotes")
            << QByteArray("Hazardous Materials,172.1(x),\"Marked \"\"FLAMMABLE\"\" twice\",HM Other,3,No\n")
            << Pairs { { "172.1(x)", "172.1(x) Marked \"FLAMMABLE\" twice" } };
        // Missing fields count as empty and the joining blank stays, so the text is " ". A blank
        // line is treated the same way and is not skipped.
        QTest::newRow("one-field row") << QByteArray("Driver Fitness\n") << Pairs { { "", " " } };
        QTest::newRow("two fields") << QByteArray("Driver Fitness,391.11\n")
                                    << Pairs { { "391.11", "391.11 " } };
        QTest::newRow("blank line") << QByteArray("A,1.1,first,g,0,No\n\nA,1.2,second,g,0,No\n")
                                    << Pairs { { "1.1", "1.1 first" }, { "", " " }, { "1.2", "1.2 second" } };
        // The parser keeps repeats. That no entry is offered twice is checked on the model, in
        // theShippedList().
        QTest::newRow("repeats kept") << QByteArray("A,9.9,same,g,0,No\r\nA,9.9,same,g,0,No\r\n")
                                      << Pairs { { "9.9", "9.9 same" }, { "9.9", "9.9 same" } };
        // Three blanks stand between code and description: the one after 2.2, the joining one and
        // the one before "spaced".
        QTest::newRow("nothing trimmed")
            << QByteArray("A, 2.2 , spaced ,g,0,No\n") << Pairs { { " 2.2 ", " 2.2   spaced " } };
    }

    void parsing()
    {
        QFETCH(QByteArray, content);
        QFETCH(Pairs, pairs);
        const QString path = fixture(content);
        QVERIFY(!path.isEmpty());
        QCOMPARE(ViolationListModel::parseFromFile(path), pairs);
    }

    void aMissingFileGivesNothing()
    {
        QVERIFY(ViolationListModel::parseFromFile(dir.filePath("missing.csv")).isEmpty());
    }

    void theShippedList()
    {
        ViolationListModel list;
        // The tester checks the consistency of the model's indexes and signals, and reports a
        // violation as a test failure.
        QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The parsing tests have read several files by now when the whole class runs, so the count
        // covers only reads of the shipped list.
        QCOMPARE(ViolationListModel::fileReads(), 1);
        QVERIFY(list.rowCount() > 0);
        QCOMPARE(list.index(0).data(SuggestionsListModel::ItemIdRole).toString(), QStringLiteral("171.2(a)"));
        QCOMPARE(list.index(0).data(SuggestionsListModel::TextRole).toString(),
            QStringLiteral("171.2(a) Failure to comply with HM regulations"));
        QCOMPARE(list.index(list.rowCount() - 1).data(SuggestionsListModel::ItemIdRole).toString(),
            QStringLiteral("391.49JCOMPLY"));

        // One code may carry two descriptions (171.2(c)), but no entry is
        // offered twice.
        QStringList twice;
        QStringList pcTexts;
        QSet<QString> entries;
        for (int row = 0; row < list.rowCount(); ++row) {
            const QString id = list.index(row).data(SuggestionsListModel::ItemIdRole).toString();
            const QString text = list.index(row).data(SuggestionsListModel::TextRole).toString();
            // A blank line parses to a pair with an empty code, and such an entry must not reach
            // the list.
            QVERIFY(!id.isEmpty());
            QVERIFY2(!entries.contains(text), qPrintable(text));
            entries.insert(text);
            if (id == "171.2(c)")
                twice.append(text);
            if (id == "393.45PC")
                pcTexts.append(text);
        }
        QCOMPARE(twice.size(), 2);
        QVERIFY(twice.at(0) != twice.at(1));
        QCOMPARE(pcTexts, QStringList { "393.45PC Brake Tubing and Hose Adequacy - Connections to Power Unit" });

        SuggestionsListFilterModel filter;
        filter.setModel(&list);
        // This code has two entries, and a lookup by code can give only one text.
        QCOMPARE(filter.getNameById(QStringLiteral("171.2(c)")),
            QStringLiteral("171.2(c) Representing a package./container for HM not meeting specs"));
        QCOMPARE(filter.getNameById(QStringLiteral("171.2(k)")),
            QStringLiteral("171.2(k) Representing vehicle with HM, none present"));

        // A second list copies the cache.
        ViolationListModel second;
        QCOMPARE(ViolationListModel::fileReads(), 1);
        QCOMPARE(second.rowCount(), list.rowCount());
    }
};

QTEST_GUILESS_MAIN(TestViolationListModel)
#include "tst_violationlistmodel.moc"
