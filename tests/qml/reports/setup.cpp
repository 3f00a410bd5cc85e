#include "common/RecordFixture.h"
#include "common/RecordTestSetup.h"
#include "common/SessionFixture.h"

#include <QDir>
#include <QFile>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQuickTest>

#include <memory>

class Setup : public RecordTestSetup
{
    Q_OBJECT

public:
    Setup()
        : RecordTestSetup("ReportFixture", [](SessionFixture &session) {
            return std::make_unique<RecordFixture>(session, QStringLiteral("RP"));
        })
    {
        // The program's temporary files go to a folder of its own, removed
        // when it ends: the PDF of a summary dropped while it prints is
        // written after the summary has let go of it.
        qputenv("TMPDIR", QFile::encodeName(m_temporary.path()));
    }

private:
    QTemporaryDir m_temporary { QDir::tempPath() + QStringLiteral("/tst_qml_reports-XXXXXX") };
};

QUICK_TEST_MAIN_WITH_SETUP(reports, Setup)
#include "setup.moc"
