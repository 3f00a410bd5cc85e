#pragma once

#include "models/suggestions/SuggestionsListModel.h"

#include <QList>
#include <QString>

class HttpResult;

// Customers the service already knows under a name like the typed one, each
// shown with its MC or DOT number. No match gives one message row that is
// not a customer (isValid false). Only the answer to the latest text is
// applied: an older search's answer arriving late is dropped.
class CustomerSuggestionListModel : public SuggestionsListModel
{
    Q_OBJECT

public:
    struct Suggestion
    {
        QString name;
        QString mcNumber;
        QString dotNumber;
        QString address;
        QString city;
        QString state;
        QString zip;
        QString country;
        QString message; // set only on the row that says nothing matched

        // "<name>, MC: <mc>", or "<name>, DOT: <dot>" without an MC number.
        QString displayText() const;
    };

    enum Roles {
        TextRole = Qt::UserRole + 1, // 257 "text"
        IsValidRole,                 // 258 "isValid"
    };

    explicit CustomerSuggestionListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Searches for the text; one of fewer than 3 characters (blanks at both
    // ends aside) empties the list at once and sends nothing.
    Q_INVOKABLE void fillSuggestion(const QString &text);
    // Empties the list without announcing new suggestions.
    void clear();
    // The text without its leading white space.
    QString trimmedText(const QString &text) const;
    void addSuggestion(const Suggestion &suggestion);
    // The customer of a row; a default one for the message row or outside the list.
    Suggestion getCustomerByIndex(int index) const;
    Q_INVOKABLE bool isValidIndex(int index) const;

private:
    void handleAnswer(const HttpResult &result);
    void reset(const QList<Suggestion> &suggestions);

    QList<Suggestion> m_suggestions;
    quint64 m_search = 0; // the number of the latest search
};
