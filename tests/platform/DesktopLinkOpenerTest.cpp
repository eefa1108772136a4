// SPDX-FileCopyrightText: 2026 The Sonaveld developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop link opener: the exact link text reaches the freedesktop opener as its one
// argument, with no shell in between, and the call returns without waiting for it.

#include "DesktopLinkOpener.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using sonaveld::DesktopLinkOpener;

namespace {

// Stands in for xdg-open: records its arguments, but only after the test has seen open()
// return (or after ten seconds, recorded as "waited"), which shows the caller did not wait.
constexpr char kRecordingOpener[] = R"(#!/bin/sh
dir=$(dirname "$0")
i=0
while [ ! -e "$dir/returned" ] && [ $i -lt 200 ]; do sleep 0.05; i=$((i+1)); done
if [ -e "$dir/returned" ]; then state=returned; else state=waited; fi
{ echo "$state"; echo "$#"; printf '%s\n' "$@"; } > "$dir/args.tmp" && mv "$dir/args.tmp" "$dir/args"
)";

struct PathGuard
{
    QByteArray saved = qgetenv("PATH");
    ~PathGuard() { qputenv("PATH", saved); }
};

} // namespace

class DesktopLinkOpenerTest : public QObject
{
    Q_OBJECT
private slots:
    void handsTheExactTextToTheOpener_data();
    void handsTheExactTextToTheOpener();
    void missingOpenerIsIgnored();
};

void DesktopLinkOpenerTest::handsTheExactTextToTheOpener_data()
{
    QTest::addColumn<QString>("link");
    QTest::newRow("mail with subject")
        << QStringLiteral("mailto:sonaveld@example.com?subject=Guitar Sonaveld 1.0");
    QTest::newRow("web") << QStringLiteral("https://www.example.com/sonaveld/");
    QTest::newRow("shell characters stay text")
        << QStringLiteral("https://example.com/a b;touch pwned $(touch pwned) `x` 'q' \"d\" &");
    QTest::newRow("non-ASCII") << QStringLiteral("mailto:автор@example.com?subject=Тюнер 1.0");
}

void DesktopLinkOpenerTest::handsTheExactTextToTheOpener()
{
    QFETCH(QString, link);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile script(dir.filePath(QStringLiteral("xdg-open")));
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write(kRecordingOpener);
    script.close();
    QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    PathGuard path;
    qputenv("PATH", QFile::encodeName(dir.path()) + ":/usr/bin:/bin");
    DesktopLinkOpener().open(link);
    QFile(dir.filePath(QStringLiteral("returned"))).open(QIODevice::WriteOnly);

    QFile args(dir.filePath(QStringLiteral("args")));
    QTRY_VERIFY_WITH_TIMEOUT(args.exists(), 15000);
    QVERIFY(args.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(args.readAll()).split(u'\n');
    QCOMPARE(lines,
             (QStringList{QStringLiteral("returned"), QStringLiteral("1"), link, QString()}));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("pwned"))));
    QVERIFY(!QFile::exists(QStringLiteral("pwned")));
}

void DesktopLinkOpenerTest::missingOpenerIsIgnored()
{
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    PathGuard path;
    qputenv("PATH", QFile::encodeName(empty.path()));
    DesktopLinkOpener().open(QStringLiteral("https://www.example.com/sonaveld/"));
}

QTEST_GUILESS_MAIN(DesktopLinkOpenerTest)
#include "DesktopLinkOpenerTest.moc"
