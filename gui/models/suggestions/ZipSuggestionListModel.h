#pragma once

#include "models/suggestions/SuggestionsListModel.h"

#include <QList>
#include <QString>

#include <limits>

class HttpResult;
class QRegularExpression;

// ZIP and postal code places for a typed origin or destination, each shown
// as its city and state. No match gives one message row that is not a
// place (isValid false). Only the answer to the latest text is applied.
class ZipSuggestionListModel : public SuggestionsListModel
{
    Q_OBJECT

public:
    struct Suggestion
    {
        QString city;
        QString state;
        QString zip;
        QString message; // set only on the row that says nothing matched
        double latitude = std::numeric_limits<double>::quiet_NaN();
        double longitude = std::numeric_limits<double>::quiet_NaN();
    };

    enum Roles {
        TextRole = Qt::UserRole + 1, // 257 "text"
        ZipRole,                     // 258 "zip"
        IsValidRole,                 // 259 "isValid"
    };

    static constexpr int minimumLength = 3;

    explicit ZipSuggestionListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Searches for a text holding a postal code, or made of a place name;
    // any other text, or one below 3 characters, empties the list at once.
    Q_INVOKABLE void fillSuggestion(const QString &text);
    void clear();
    void addSuggestion(const Suggestion &suggestion);
    Suggestion getZipByIndex(int index) const;
    Q_INVOKABLE bool isValidIndex(int index) const;
    // The row of the place whose postal code is `zip` (blanks around it and
    // case aside); -1 when the list holds none.
    Q_INVOKABLE int indexOfZip(const QString &zip) const;

    // Five digits in a row, or a Canadian code ("K1A 0B1"), anywhere, any case.
    static bool containsPostalCode(const QString &text);
    // Letters, digits, ".", "'", "(", ")" and blanks, with single white
    // space characters or hyphens between such runs.
    static bool isPlaceName(const QString &text);
    static const QRegularExpression &placeNamePattern();

private:
    void handleAnswer(const HttpResult &result);
    void reset();

    QList<Suggestion> m_suggestions;
    quint64 m_search = 0; // the number of the latest search
};
