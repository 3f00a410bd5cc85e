/*
 * Reads one query statement in two passes: the text is cut into tokens, then a single index walks
 * over them from SELECT to the paging words. Each clause moves the index past what it has read and
 * it never goes back, so WHERE has to come before ORDERBY and both before the paging words.
 * Whether a token was quoted travels with it, which keeps a value such as 'from' or '(' from being
 * taken for a keyword or a sign. Whatever does not fit, leftover tokens included, makes the whole
 * result nullopt.
 */
#include "quickbooks/QboStatement.h"

#include <algorithm>
#include <cctype>

namespace localserver {
namespace {

struct Token
{
    std::string text;
    // True for text between apostrophes, even an empty one; such a token is accepted as a value
    // only.
    bool quoted = false;
};

std::string qboStatementLower(std::string text)
{
    // The lambda takes unsigned char because tolower is undefined for negative values, which bytes
    // above 127 are where char is signed.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

bool isSign(char c)
{
    return c == '=' || c == '<' || c == '>' || c == ',' || c == '(' || c == ')' || c == '*';
}

// Words, quoted texts and the signs = < > <= >= , ( ) *; nullopt for an open quote.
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
                // A backslash yields the character after it, whatever that is, so 'O\'Neil' gives
                // O'Neil. As the last character of the text it is kept, and the quote then counts
                // as open.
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
        } else if (isSign(c)) {
            // The two-character signs are tried first; otherwise Id>=5 would give > and = apart,
            // and = would be refused as a value.
            if ((c == '<' || c == '>') && i + 1 < text.size() && text[i + 1] == '=') {
                out.push_back({ std::string(1, c) + "=", false });
                i += 2;
            } else {
                out.push_back({ std::string(1, c), false });
                ++i;
            }
        } else {
            std::string word;
            // Signs end a word without any space, so COUNT(*) gives four tokens. The branches
            // above have ruled out every stopping character, so at least one is taken and the
            // outer loop moves on.
            while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i])) && !isSign(text[i])
                && text[i] != '\'')
                word += text[i++];
            out.push_back({ word, false });
        }
    }
    return out;
}

bool isWord(const Token &token, const char *word)
{
    // Only the token is lowered, so the word passed in must be lower case already.
    return !token.quoted && qboStatementLower(token.text) == word;
}

std::optional<long> qboStatementNumber(const Token &token)
{
    // Nine digits at most keep stol in range even where long has 32 bits. A minus is no digit, so
    // -5 is refused.
    if (token.quoted || token.text.empty() || token.text.size() > 9
        || !std::all_of(
            token.text.begin(), token.text.end(), [](unsigned char c) { return std::isdigit(c); }))
        return std::nullopt;
    return std::stol(token.text);
}

bool isSignToken(const Token &token, const char *sign)
{
    return !token.quoted && token.text == sign;
}

std::optional<QboStatement::Op> comparison(const Token &token)
{
    using Op = QboStatement::Op;
    if (token.quoted)
        return std::nullopt;
    if (token.text == "=")
        return Op::Equal;
    if (token.text == "<")
        return Op::Less;
    if (token.text == ">")
        return Op::Greater;
    if (token.text == "<=")
        return Op::LessOrEqual;
    if (token.text == ">=")
        return Op::GreaterOrEqual;
    if (qboStatementLower(token.text) == "like")
        return Op::Like;
    if (qboStatementLower(token.text) == "in")
        return Op::In;
    return std::nullopt;
}

// A property name: a word that is no sign.
bool isName(const Token *token)
{
    // Keywords pass as names here; a caller that minds has to check for them itself.
    return token && !token->quoted && !token->text.empty() && !isSign(token->text[0]);
}

} // namespace

std::optional<QboStatement> QboStatement::parse(const std::string &text)
{
    const auto list = tokens(text);
    if (!list)
        return std::nullopt;
    const std::vector<Token> &t = *list;
    // Gives null past the end, so a look-ahead has to ask this before it indexes t.
    const auto at = [&](std::size_t k) -> const Token * { return k < t.size() ? &t[k] : nullptr; };
    QboStatement statement;
    if (!at(0) || !isWord(t[0], "select"))
        return std::nullopt;
    std::size_t i = 1;
    // Either form leaves the index where FROM must be; a list of columns fits neither and ends the
    // parse.
    if (at(i) && isSignToken(t[i], "*")) {
        ++i;
    } else if (at(i + 3) && isWord(t[i], "count") && isSignToken(t[i + 1], "(") && isSignToken(t[i + 2], "*")
        && isSignToken(t[i + 3], ")")) {
        statement.count = true;
        i += 4;
    } else {
        return std::nullopt;
    }
    if (!at(i + 1) || !isWord(t[i], "from") || !isName(at(i + 1)))
        return std::nullopt;
    statement.entity = t[i + 1].text;
    i += 2;
    if (at(i) && isWord(t[i], "where")) {
        ++i;
        while (true) {
            const Token *name = at(i);
            const Token *opToken = at(i + 1);
            if (!isName(name) || !opToken)
                return std::nullopt;
            const auto op = comparison(*opToken);
            if (!op)
                return std::nullopt;
            Condition condition { name->text, *op, {} };
            i += 2;
            // A quoted value may be empty or look like a sign, a bare one may not. Only the text
            // is kept, so true and 'true' give the same condition.
            if (*op != Op::In) {
                const Token *value = at(i);
                if (!value || (!value->quoted && (value->text.empty() || isSign(value->text[0]))))
                    return std::nullopt;
                condition.values.push_back(value->text);
                ++i;
            } else {
                if (!at(i) || !isSignToken(t[i], "("))
                    return std::nullopt;
                ++i;
                // Each round takes a value and the sign after it. An empty list or a comma before
                // the closing bracket fails, since ")" is no value.
                while (true) {
                    const Token *value = at(i);
                    if (!value || (!value->quoted && (value->text.empty() || isSign(value->text[0]))))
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
            }
            statement.conditions.push_back(std::move(condition));
            if (at(i) && isWord(t[i], "and")) {
                ++i;
                continue;
            }
            break;
        }
    }
    if (at(i) && (isWord(t[i], "orderby") || (isWord(t[i], "order") && at(i + 1) && isWord(t[i + 1], "by")))) {
        i += isWord(t[i], "order") ? 2 : 1;
        while (true) {
            // Without the check for paging words, ORDERBY MAXRESULTS would be read as sorting by a
            // property of that name.
            if (!isName(at(i)) || isWord(t[i], "startposition") || isWord(t[i], "maxresults"))
                return std::nullopt;
            Order order { t[i].text, false };
            ++i;
            if (at(i) && (isWord(t[i], "asc") || isWord(t[i], "desc"))) {
                order.descending = isWord(t[i], "desc");
                ++i;
            }
            statement.orders.push_back(std::move(order));
            if (at(i) && isSignToken(t[i], ",")) {
                ++i;
                continue;
            }
            break;
        }
    }
    // The two paging words may come in either order, each with its number; if one is repeated, the
    // last counts. Numbers out of range are moved to the nearest limit instead of refused:
    // STARTPOSITION 0 becomes 1 and MAXRESULTS 5000 becomes 1000.
    while (at(i)) {
        if (isWord(t[i], "startposition") && at(i + 1) && qboStatementNumber(t[i + 1])) {
            statement.startPosition = std::max(1L, *qboStatementNumber(t[i + 1]));
        } else if (isWord(t[i], "maxresults") && at(i + 1) && qboStatementNumber(t[i + 1])) {
            statement.maxResults = std::clamp(*qboStatementNumber(t[i + 1]), 1L, 1000L);
        } else {
            return std::nullopt;
        }
        i += 2;
    }
    return statement;
}

} // namespace localserver
