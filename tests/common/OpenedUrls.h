#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>

// The addresses the program hands to the system's browser, of every scheme,
// kept instead of opened while the object lives (registered in QML tests as
// the singleton TestUrls).
class OpenedUrls : public QObject
{
    Q_OBJECT

public:
    explicit OpenedUrls(QObject *parent = nullptr);
    ~OpenedUrls() override;

    Q_INVOKABLE QStringList opened() const { return m_opened; }
    Q_INVOKABLE void clear() { m_opened.clear(); }

public Q_SLOTS:
    void open(const QUrl &url) { m_opened.append(url.toString()); }

private:
    QStringList m_opened;
};
