/*
 * Supplies the steps that the charge tests wait on, pairing a signal with the model's busy flag.
 * The results of load and save tell whether the operation ended in time; whether it succeeded is
 * read from the success argument or the model's error text. Each test starts as an administrator
 * through init, and grant turns that into a dispatcher with just the listed rights.
 */
#pragma once

#include "common/SessionTestCase.h"
#include "models/edit/EditModel.h"
#include "models/users/UserModel.h"
#include "tools/rights/RightsChecker.h"

#include <QSignalSpy>
#include <QTest>

// What the charge form tests share: loading and saving a form against the
// local service, the bodies it sent, demo records by a field and the
// client's rights of the signed-in user.
class ChargeTestCase : public SessionTestCase
{
    Q_OBJECT

protected:
    QString idOf(const QString &path, const char *member, const QString &value)
    {
        // Tries ids 1 to 119 and returns the first match, or an empty string.
        for (qint64 id = 1; id < 120; ++id)
            if (server().record(tenant(), path, id).value(QLatin1String(member)).toString() == value)
                return QString::number(id);
        return QString();
    }

    static bool load(EditModel &model, const QString &id)
    {
        QSignalSpy loaded(&model, &EditModel::loaded);
        model.load(id);
        // A signal emitted inside load itself is already counted; a wait begun afterwards would
        // miss it.
        return (loaded.count() > 0 || loaded.wait(10000))
            && QTest::qWaitFor([&model] { return !model.loading(); }, 10000);
    }

    static bool save(EditModel &model, bool *success)
    {
        QSignalSpy saved(&model, &EditModel::saved);
        model.save();
        if (saved.isEmpty() && !saved.wait(10000))
            return false;
        *success = saved.first().at(0).toBool();
        return QTest::qWaitFor([&model] { return !model.saving(); }, 10000);
    }

    QVariantMap lastRequest(const QString &path)
    {
        const QVariantList log = server().requestLog(path);
        return log.isEmpty() ? QVariantMap() : log.last().toMap();
    }
    QVariantMap lastBody(const QString &path) { return lastRequest(path).value("body").toMap(); }

    static void grant(const QList<RightsChecker::Right> &rights)
    {
        RightsChecker::getInstance()->setUserType(UserModel::Dispatcher);
        RightsChecker::getInstance()->setUserRights(RightsChecker::rightsToHexString(rights));
    }

protected Q_SLOTS:
    void init()
    {
        SessionTestCase::init();
        RightsChecker::getInstance()->setUserType(UserModel::Administrator);
    }
};
