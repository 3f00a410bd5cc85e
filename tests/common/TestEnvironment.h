#pragma once

#include <QString>
#include <QTemporaryDir>

// Gives a test program folders of its own: XDG data, cache and config homes
// in a fresh temporary folder, so that settings files, caches and crash dumps
// of one test never meet another's or the user's. Create it first thing in
// initTestCase(), before any singleton reads a standard path.
class TestEnvironment
{
public:
    TestEnvironment();

    QString root() const { return m_dir.path(); }
    QString dataHome() const;
    QString cacheHome() const;
    QString configHome() const;

private:
    QTemporaryDir m_dir;
};
