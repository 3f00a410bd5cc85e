#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariantList>

// The demo records behind every record window with a page, as the walks of
// the demo read them from the signed-in company: the windows (from the
// window table, so a kind that gains a page joins the walks by itself) and
// each window's records with the service path of each.
namespace demowalk {

// A window's record: its path, its id, and for a record kept under another
// one the owner's id and the model property that takes it.
struct Record
{
    QString path;
    QString id;
    QString ownerId;
    QByteArray ownerProperty;
};

// The windows with a page that keep a record of their own.
QStringList windows();

// The ids of the records `listPath` lists (at most 1,000); an error text in
// `error` when it does not answer, none for an owner that keeps no such
// records under it (`underOwner`).
QStringList ids(const QString &listPath, QString *error, bool underOwner = false);

// The records behind `window`; an error text in `error` when the service
// does not list them.
QList<Record> records(const QString &window, QString *error);

// The same for QML: [{"path", "id", "ownerId", "ownerProperty"}], or
// [{"error"}] when the service did not list them.
QVariantList recordsForQml(const QString &window);

// The part of a walk one run takes, from the environment variable `variable`
// holding "<k>/<n>" (the k-th of n, from 1): {k - 1, n}. Without it, or with
// a value that names no part, the whole walk: {0, 1}.
QPair<int, int> shardOf(const char *variable);

} // namespace demowalk
