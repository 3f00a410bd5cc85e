#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantMap>

class QMimeData;
class QQuickItem;
class SessionFixture;

// What Qt Quick tests of record pages ask of the local service and the
// desktop: records of their own, posts as the signed-in user, sign-ins of
// the demo users, local files and drags of them onto an item. A test's own
// fixture derives from it and adds what only that test needs; it is
// registered in ferrow.testing as a singleton.
class RecordFixture : public QObject
{
    Q_OBJECT

public:
    // Orders the fixture adds are numbered "<orderPrefix>-1", "<orderPrefix>-2", ...
    explicit RecordFixture(
        SessionFixture &session, const QString &orderPrefix = QStringLiteral("T"), QObject *parent = nullptr);

    // A new order of the signed-in company with an order number of its own,
    // also its load number unless `fields` names one; its id, or "".
    Q_INVOKABLE QString addOrder(QVariantMap fields);

    // A record stored straight in the service for the signed-in company; its id, or "".
    Q_INVOKABLE QString addRecord(const QString &path, const QVariantMap &fields);
    // A record posted to the service as the signed-in user; its id, or "".
    Q_INVOKABLE QString post(const QString &path, const QVariantMap &fields);
    // A change put to a record as the signed-in user; whether it was taken.
    Q_INVOKABLE bool put(const QString &path, const QVariantMap &fields);
    // Records posted in one request as the signed-in user; their ids.
    Q_INVOKABLE QStringList seed(const QString &path, const QVariantList &records);
    // Records stored as the service books them, with the fields it owns
    // (movements with their places and dates, as dispatch makes them), their
    // values as a page holds them (date-times as a request sends them); an
    // item with the id of a stored record changes it. Their ids.
    Q_INVOKABLE QStringList storeAsService(const QString &path, const QVariantList &records);
    // A small PDF posted as multipart form data under `name`; its id, or "".
    Q_INVOKABLE QString postFile(const QString &path, const QString &name, const QVariantMap &fields);
    // A stored record as the service holds it.
    Q_INVOKABLE QVariantMap record(const QString &path, const QString &id) const;
    // The rows of "<path>/list" with the named fields, as the signed-in user sees them.
    Q_INVOKABLE QVariantList list(const QString &path, const QStringList &fields) const;

    // Signs a demo user in and takes over what the sign-in page hands on.
    Q_INVOKABLE bool signIn(const QString &email);
    Q_INVOKABLE QString userId() const;
    Q_INVOKABLE QString tenant() const;
    Q_INVOKABLE QString screenshotPath() const;

    // Files in a folder of the fixture's own, removed with it.
    Q_INVOKABLE QString writeFile(const QString &name, const QString &text) const;
    // A file of `size` bytes that holds no data on disk.
    Q_INVOKABLE QString sparseFile(const QString &name, qint64 size) const;
    // The fixture's folder, or a folder `name` made in it.
    Q_INVOKABLE QString folder(const QString &name = QString()) const;
    // Where a file `name` of the fixture's folder goes (not written).
    Q_INVOKABLE QString tempPath(const QString &name) const;
    Q_INVOKABLE qint64 fileSize(const QString &path) const;
    // The text of a PDF file as pdftotext reads it (its layout kept); empty
    // when it cannot be read.
    Q_INVOKABLE QString pdfText(const QString &path) const;

    // Drags the local files (or addresses given as such) from outside the
    // program onto the middle of `target` and drops them there when the
    // target takes them and `drop` is set; whether it took them.
    Q_INVOKABLE bool dragFiles(QQuickItem *target, const QStringList &paths, bool drop = true) const;

    // Sends the drag of `data` onto the middle of `target` as the desktop
    // does: enter and move, then the drop when `drop` is set and the window
    // took the drag, else the leave. Whether the window took it.
    static bool sendDrag(QQuickItem *target, QMimeData &data, bool drop);

    // Requests that record loads and saves sent (and the look-ups of their
    // answers) still unanswered: 0 once the open pages hold what their
    // records fill.
    Q_INVOKABLE int fillsInFlight() const;

    // The places usage analytics collected so far, oldest first.
    Q_INVOKABLE QStringList analyticsActions() const;

    // What the window draws over `item`, as an icon drawn in one `tint`:
    // "tint", its pixels of that colour; "holes", the pixels of other
    // colours inside the tint's bounds (3 pixels in from them, past a
    // tile's rounded corners): the shape cut out of a tile; "shape", the
    // tint's pixels as rows of "#" and "." within its bounds, to tell two
    // icons apart whatever lies under them.
    Q_INVOKABLE QVariantMap iconShape(QQuickItem *item, const QColor &tint) const;

    // The signed-in user's id, as the sign-in page hands it over: the one the
    // last sign-in answered, else the access token's.
    static void takeUserId();
    // The formats the sign-in hands over from the company's settings.
    static void useFormats();

protected:
    SessionFixture &session() const { return m_session; }

private:
    SessionFixture &m_session;
    QTemporaryDir m_folder;
    QString m_orderPrefix;
    int m_orders = 0;
};
