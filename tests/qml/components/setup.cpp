#include "application/UiModules.h"
#include "common/OpenedUrls.h"
#include "common/QuickTestSetup.h"
#include "common/TestEnvironment.h"
#include "tools/analytics/GoogleAnalyticsTracker.h"
#include "tools/rights/RightsChecker.h"

#include <QAbstractListModel>
#include <QLocale>
#include <QQmlEngine>
#include <QStandardItemModel>
#include <QtQuickTest>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <memory>

// TestSession (module ferrow.testing): signs a user in as far as the
// controls look: id, account type and rights.
class TestSession : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE void signIn(uint userId, int userType, const QVariantList &rights)
    {
        RightsChecker *checker = RightsChecker::getInstance();
        checker->setUserId(userId);
        checker->setUserType(userType);
        QList<RightsChecker::Right> held;
        for (const QVariant &right : rights)
            held.append(RightsChecker::Right(right.toInt()));
        checker->setUserRights(RightsChecker::rightsToHexString(held));
    }

    // The places usage analytics has collected so far, oldest first.
    Q_INVOKABLE QStringList reportedPlaces() const { return GoogleAnalyticsTracker::collectedActions(); }
};

// A small part-category tree as the part page hands one to its box:
// Engine (Filters 12, Belts 13) and Tires 20. Searches the whole tree.
class CategoryTree : public QStandardItemModel
{
    Q_OBJECT

public:
    static constexpr int nameRole = 0;
    static constexpr int categoryIdRole = 257;

    explicit CategoryTree(QObject *parent)
        : QStandardItemModel(parent)
    {
        setItemRoleNames({ { nameRole, "categoryName" }, { categoryIdRole, "categoryId" } });
        auto *engine = new QStandardItem(QStringLiteral("Engine"));
        engine->appendRow(leaf(QStringLiteral("Filters"), 12));
        engine->appendRow(leaf(QStringLiteral("Belts"), 13));
        appendRow(engine);
        appendRow(leaf(QStringLiteral("Tires"), 20));
    }

    QModelIndexList match(const QModelIndex &, int role, const QVariant &value, int = 1,
        Qt::MatchFlags = Qt::MatchFlags(Qt::MatchStartsWith | Qt::MatchWrap)) const override
    {
        return { find(QModelIndex(), role, value) };
    }

private:
    // Depth first: each item, then its sub-categories.
    QModelIndex find(const QModelIndex &parent, int role, const QVariant &value) const
    {
        for (int row = 0; row < rowCount(parent); ++row) {
            const QModelIndex item = index(row, 0, parent);
            if (item.data(role).isValid() && item.data(role) == value)
                return item;
            const QModelIndex below = find(item, role, value);
            if (below.isValid())
                return below;
        }
        return {};
    }

private:
    static QStandardItem *leaf(const QString &name, int id)
    {
        auto *item = new QStandardItem(name);
        item->setData(id, categoryIdRole);
        return item;
    }
};

// TestCategories (module ferrow.testing): makes category trees.
class TestCategories : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE QObject *make(QObject *parent) { return new CategoryTree(parent); }
};

// The reassignments of a truck's assets as the truck page hands them to its
// dialog: one group per row with its title, description and check marks;
// records each setChecked call.
class ReassignmentList : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(QVariantList calls READ calls NOTIFY callsChanged)

public:
    enum Role { TitleRole = Qt::UserRole + 1, DescriptionRole, CheckmarksRole };

    explicit ReassignmentList(QObject *parent)
        : QAbstractListModel(parent)
    {
        const auto mark = [](const char *title, bool checked) {
            return QVariant(
                QVariantMap { { "title", title }, { "reassignment", title }, { "checked", checked } });
        };
        groups = {
            { "Truck 101", "Truck 101 had another driver.",
                { mark("Driver Dana Reyes", false), mark("Trailer 5200", true) } },
            { "Trailer 5310", "Trailer 5310 is on another truck.", { mark("Trailer 5310", false) } },
        };
    }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : int(groups.size());
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= int(groups.size()))
            return {};
        const Group &group = groups.at(index.row());
        switch (role) {
        case TitleRole:
            return QString::fromLatin1(group.title);
        case DescriptionRole:
            return QString::fromLatin1(group.description);
        case CheckmarksRole:
            return group.checkmarks;
        default:
            return {};
        }
    }
    QHash<int, QByteArray> roleNames() const override
    {
        return { { TitleRole, "title" }, { DescriptionRole, "description" },
            { CheckmarksRole, "checkmarks" } };
    }

    Q_INVOKABLE void setChecked(int group, int entry, bool checked)
    {
        m_calls.append(QVariant(QVariantList { group, entry, checked }));
        Q_EMIT callsChanged();
    }
    QVariantList calls() const { return m_calls; }

Q_SIGNALS:
    void callsChanged();

private:
    struct Group
    {
        const char *title;
        const char *description;
        QVariantList checkmarks;
    };
    QList<Group> groups;
    QVariantList m_calls;
};

// TestReassignments (module ferrow.testing): makes reassignment lists.
class TestReassignments : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE QObject *make(QObject *parent) { return new ReassignmentList(parent); }
};

// Registers the program's modules, gives the run folders of its own and
// scales every delay of the documents down to a hundredth.
class Setup : public QObject
{
    Q_OBJECT

public:
    // Runs before the application object exists, as the program's start does.
    Setup() { QtWebEngineQuick::initialize(); }

public Q_SLOTS:
    void applicationAvailable()
    {
        environment = std::make_unique<TestEnvironment>();
        urls = std::make_unique<OpenedUrls>();
        // Offscreen reports no hover effects; the controls' tool tips need them.
        QuickTestSetup::useProgramLook(0.01, true);
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QuickTestSetup::prepareEngine(engine);
        qmlRegisterSingletonInstance("ferrow.testing", 1, 0, "TestSession", &session);
        qmlRegisterSingletonInstance("ferrow.testing", 1, 0, "TestCategories", &categories);
        qmlRegisterSingletonInstance("ferrow.testing", 1, 0, "TestReassignments", &reassignments);
        qmlRegisterSingletonInstance("ferrow.testing", 1, 0, "TestUrls", urls.get());
    }

private:
    std::unique_ptr<TestEnvironment> environment;
    TestSession session;
    TestCategories categories;
    TestReassignments reassignments;
    std::unique_ptr<OpenedUrls> urls;
};

QUICK_TEST_MAIN_WITH_SETUP(components, Setup)
#include "setup.moc"
