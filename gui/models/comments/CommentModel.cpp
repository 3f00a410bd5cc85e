/*
 * Loads, edits and saves one comment that lives under an owner record. requestString() turns the
 * owner path, foreign key and item id into the request path, and both loading and saving stop with
 * an error when it is empty. Replies are handled in lambdas that update the members or the id
 * before loaded() or saved() is emitted. The foreign key must therefore be set before either
 * operation starts.
 */
#include "CommentModel.h"

#include "models/lists/ComboBoxListModel.h"
#include "tools/db/ForeignKey.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

CommentModel::CommentModel(const QString &ownerPath, QObject *parent)
    : EditModel(QStringLiteral("qrc:///qml/pages/edit/CommentPage.qml"), parent)
    , m_scoresModel(new ComboBoxListModel(this))
    , m_ownerPath(ownerPath)
{
    // The blank item stands for 0, the value reset() gives the score; the real scores run from 1
    // to 10.
    m_scoresModel->addItem(QStringLiteral(" "), 0);
    for (int points = 1; points <= 10; ++points)
        m_scoresModel->addItem(tr("%1 Point").arg(points), points);
}

CommentModel::~CommentModel() = default;

// Emits only on a real change, so a binding that writes back the same value does not start another
// round of signals.
template<class T> void CommentModel::assign(T &member, const T &value)
{
    if (member == value)
        return;
    member = value;
    Q_EMIT dataChanged();
}

void CommentModel::setComment(const QString &comment)
{
    assign(m_comment, comment);
}

void CommentModel::setScore(uint score)
{
    assign(m_score, score);
}

void CommentModel::setActionDate(const QDate &date)
{
    assign(m_actionDate, date);
}

void CommentModel::setPopupAlert(bool alert)
{
    assign(m_popupAlert, alert);
}

void CommentModel::setForeignKey(const QString &key)
{
    assign(m_foreignKey, key);
}

void CommentModel::setScoreVisible(bool visible)
{
    assign(m_scoreVisible, visible);
}

void CommentModel::setActionDateVisible(bool visible)
{
    assign(m_actionDateVisible, visible);
}

void CommentModel::setPopupAlertVisible(bool visible)
{
    assign(m_popupAlertVisible, visible);
}

void CommentModel::setReadOnly(bool readOnly)
{
    EditModel::setReadOnly(readOnly);
}

QString CommentModel::requestString() const
{
    // Without its owner a comment has no path: nothing is sent.
    if (!DB::ForeignKey(m_foreignKey).isValid())
        return QString();
    const QString comments = HttpPath::of(m_ownerPath, DB::ForeignKey(m_foreignKey), "comments");
    // A new comment is posted to the collection; a stored one is addressed by its own id beneath
    // it.
    return isNew() ? comments : HttpPath::of(comments, itemId());
}

// Clears only what the user enters. The foreign key and the visibility flags stay, because the
// owner sets them before loading and they are still needed for the save.
void CommentModel::reset()
{
    m_score = 0;
    m_comment.clear();
    m_actionDate = QDate();
    m_popupAlert = false;
    Q_EMIT dataChanged();
}

void CommentModel::clear()
{
    EditModel::clear();
    reset();
}

void CommentModel::loadNew()
{
    reset();
    Q_EMIT loaded(false);
}

void CommentModel::loadExisting()
{
    const QString path = requestString();
    // No request is made, so loaded() has to be emitted here for the page to stop waiting.
    if (path.isEmpty()) {
        m_errorText = tr("Not found!");
        Q_EMIT loaded(false);
        return;
    }
    auto *request = new HttpRequest();
    request->setAutoDelete(true);
    // Taken at sending and compared in the reply: if another load starts meanwhile, the older
    // answer is ignored.
    const int load = loadNumber();
    connect(request, &HttpRequest::finished, this, [this, load](const HttpResult &result) {
        if (!isLatestLoad(load))
            return;
        // A reply may come without a parser; the empty map then leads to the error branch.
        recordValues = result.parser ? result.parser->first() : QVariantMap();
        if (result.isSuccess() && !recordValues.isEmpty()) {
            m_comment = recordValues.value(QStringLiteral("comments")).toString();
            m_score = recordValues.value(QStringLiteral("score")).toUInt();
            m_popupAlert = recordValues.value(QStringLiteral("alert")).toBool();
            m_actionDate
                = QDate::fromString(recordValues.value(QStringLiteral("actionDate")).toString(), Qt::ISODate);
            Q_EMIT dataChanged();
        } else {
            m_errorText = result.errorText;
            // The generic text is used only when the reply brought neither an error text nor a
            // row.
            if (m_errorText.isEmpty() && recordValues.isEmpty())
                m_errorText = tr("Not found!");
        }
        Q_EMIT loaded(false);
    });
    request->get(path);
}

void CommentModel::saveModel()
{
    const QString path = requestString();
    if (path.isEmpty()) {
        m_errorText = tr("Not found!");
        Q_EMIT saved(false);
        return;
    }
    HttpParams params;
    // reset() leaves the comment null, so an untouched comment is replaced by a non-null text
    // before it is sent.
    params.insert(QStringLiteral("comments"), m_comment.isNull() ? QString(QLatin1String("")) : m_comment);
    // A hidden field is left out of the request altogether, rather than sent with its default.
    if (m_scoreVisible)
        params.insert(QStringLiteral("score"), m_score);
    if (m_actionDateVisible)
        params.insert(QStringLiteral("actionDate"), m_actionDate);
    if (m_popupAlertVisible)
        params.insert(QStringLiteral("alert"), m_popupAlert);
    // Fixed before sending, because setId() in the reply gives the model an id; the reply must be
    // handled as the kind of save that was sent.
    const bool isNewComment = isNew();
    auto *request = new HttpRequest();
    request->setAutoDelete(true);
    connect(request, &HttpRequest::finished, this, [this, isNewComment](const HttpResult &result) {
        if (isNewComment) {
            const QString id
                = result.parser ? result.parser->first().value(QStringLiteral("id")).toString() : QString();
            // The id is set before saved() is emitted, so listeners already see the stored
            // comment's id.
            if (!id.isEmpty())
                setId(id);
        }
        m_errorText = result.errorText;
        Q_EMIT saved(result.isSuccess());
    });
    if (isNewComment)
        request->post(path, params, 0);
    else
        request->put(path, params);
}

#include "moc_CommentModel.cpp"
