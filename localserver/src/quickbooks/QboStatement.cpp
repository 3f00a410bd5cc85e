#include "quickbooks/QboStatement.h"

#include <algorithm>
#include <cctype>

namespace localserver {
namespace {

struct Token
{
    std::string text;
    bool quoted = false;
};

std::string lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Words, quoted texts and the signs = , ( ) *; nullopt for an open quote.
std::optional<std::vector<Token>> tokens(const std::string &text)
{
    std::vector<Token> out;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (c == '\'') {
            std::string value;
            ++i;
            bool closed = false;
            while (i < text.size()) {
                if (text[i] == '\\' && i + 1 < text.size()) {
                    value += text[i + 1];
                    i += 2;
                } else if (text[i] == '\'') {
                    closed = true;
                    ++i;
                    break;
                } else {
                    value += text[i++];
                }
            }
            if (!closed)
                return std::nullopt;
            out.push_back({ value, true });
        } else if (c == '=' || c == ',' || c == '(' || c == ')' || c == '*') {
            out.push_back({ std::string(1, c), false });
            ++i;
        } else {
            std::string word;
            while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i])) && text[i] != '='
                && text[i] != ',' && text[i] != '(' && text[i] != ')' && text[i] != '\'')
                word += text[i++];
            out.push_back({ word, false });
        }
    }
    return out;
}

bool isWord(const Token &token, const char *word)
{
    return !token.quoted && lower(token.text) == word;
}

std::optional<long> number(const Token &token)
{
    if (token.quoted || token.text.empty()
        || !std::all_of(
            token.text.begin(), token.text.end(), [](unsigned char c) { return std::isdigit(c); }))
        return std::nullopt;
    return std::stol(token.text);
}

} // namespace

std::optional<QboStatement> QboStatement::parse(const std::string &text)
{
    const auto list = tokens(text);
    if (!list)
        return std::nullopt;
    const std::vector<Token> &t = *list;
    std::size_t i = 0;
    const auto at = [&](std::size_t k) -> const Token * { return k < t.size() ? &t[k] : nullptr; };
    if (!at(3) || !isWord(t[0], "select") || t[1].text != "*" || t[1].quoted || !isWord(t[2], "from")
        || t[3].quoted)
        return std::nullopt;
    QboStatement statement;
    statement.entity = t[3].text;
    i = 4;
    if (at(i) && isWord(t[i], "where")) {
        ++i;
        while (true) {
            const Token *name = at(i);
            const Token *op = at(i + 1);
            if (!name || name->quoted || !op)
                return std::nullopt;
            Condition condition { name->text, {} };
            i += 2;
            if (!op->quoted && op->text == "=") {
                const Token *value = at(i);
                if (!value)
                    return std::nullopt;
                condition.values.push_back(value->text);
                ++i;
            } else if (isWord(*op, "in")) {
                if (!at(i) || t[i].quoted || t[i].text != "(")
                    return std::nullopt;
                ++i;
                while (true) {
                    const Token *value = at(i);
                    if (!value)
                        return std::nullopt;
                    condition.values.push_back(value->text);
                    ++i;
                    const Token *next = at(i);
                    if (!next || next->quoted)
                        return std::nullopt;
                    ++i;
                    if (next->text == ")")
                        break;
                    if (next->text != ",")
                        return std::nullopt;
                }
            } else {
                return std::nullopt;
            }
            statement.conditions.push_back(std::move(condition));
            if (at(i) && isWord(t[i], "and")) {
                ++i;
                continue;
            }
            break;
        }
    }
    while (at(i)) {
        if (isWord(t[i], "startposition") && at(i + 1) && number(t[i + 1])) {
            statement.startPosition = std::max(1L, *number(t[i + 1]));
        } else if (isWord(t[i], "maxresults") && at(i + 1) && number(t[i + 1])) {
            statement.maxResults = std::clamp(*number(t[i + 1]), 1L, 1000L);
        } else {
            return std::nullopt;
        }
        i += 2;
    }
    return statement;
}

} // namespace localserver
