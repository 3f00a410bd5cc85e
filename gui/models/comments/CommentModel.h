#pragma once

#include "models/edit/EditModel.h"
#include "models/lists/ComboBoxListModel.h"

#include <QDate>
#include <QString>

// The edit model of one comment on a record of another kind
// ("<owner path>/<owner id>/comments[/<id>]"). Which of score, action date
// and pop-up alert a comment carries is the owner page's choice: the
// comments table sets the three visibility flags and the foreign key before
// loading, and only the visible fields are sent.
class CommentModel : public EditModel
{
    Q_OBJECT
    Q_PROPERTY(ComboBoxListModel *scoresModel READ scoresModel CONSTANT)
    Q_PROPERTY(QString comment READ comment WRITE setComment NOTIFY dataChanged)
    Q_PROPERTY(uint score READ score WRITE setScore NOTIFY dataChanged)
    Q_PROPERTY(QDate actionDate READ actionDate WRITE setActionDate NOTIFY dataChanged)
    Q_PROPERTY(bool popupAlert READ popupAlert WRITE setPopupAlert NOTIFY dataChanged)
    Q_PROPERTY(QString foreignKey READ foreignKey WRITE setForeignKey NOTIFY dataChanged)
    Q_PROPERTY(bool scoreVisible READ scoreVisible WRITE setScoreVisible NOTIFY dataChanged)
    Q_PROPERTY(bool actionDateVisible READ actionDateVisible WRITE setActionDateVisible NOTIFY dataChanged)
    Q_PROPERTY(bool popupAlertVisible READ popupAlertVisible WRITE setPopupAlertVisible NOTIFY dataChanged)

public:
    CommentModel(const QString &ownerPath, QObject *parent = nullptr);
    ~CommentModel() override;

    ComboBoxListModel *scoresModel() const { return m_scoresModel; }
    QString comment() const { return m_comment; }
    void setComment(const QString &comment);
    uint score() const { return m_score; }
    void setScore(uint score);
    QDate actionDate() const { return m_actionDate; }
    void setActionDate(const QDate &date);
    bool popupAlert() const { return m_popupAlert; }
    void setPopupAlert(bool alert);
    QString foreignKey() const { return m_foreignKey; }
    void setForeignKey(const QString &key);
    bool scoreVisible() const { return m_scoreVisible; }
    void setScoreVisible(bool visible);
    bool actionDateVisible() const { return m_actionDateVisible; }
    void setActionDateVisible(bool visible);
    bool popupAlertVisible() const { return m_popupAlertVisible; }
    void setPopupAlertVisible(bool visible);

    Q_INVOKABLE void setReadOnly(bool readOnly = true);
    // "<owner path>/<foreign key>/comments", then "/<id>" for a stored comment;
    // empty when the foreign key names no record.
    QString requestString() const;

protected Q_SLOTS:
    void clear() override;
    void loadNew() override;
    void loadExisting() override;
    void saveModel() override;

private:
    template<class T> void assign(T &member, const T &value);
    void reset();

    ComboBoxListModel *m_scoresModel = nullptr;
    QString m_ownerPath;
    QString m_comment;
    uint m_score = 0;
    QDate m_actionDate;
    bool m_popupAlert = false;
    QString m_foreignKey;
    bool m_scoreVisible = false;
    bool m_actionDateVisible = false;
    bool m_popupAlertVisible = false;
};
