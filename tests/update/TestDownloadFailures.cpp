#include "TestProgram.h"
#include "update/DownloadWindowFixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QtTest>

#include <csignal>

#include <sys/mount.h>
#include <sys/resource.h>

using namespace std::chrono_literals;

class TestDownloadFailures final : public DownloadWindowFixture {
    Q_OBJECT

private Q_SLOTS:
    void fails_data();
    void fails();
    void failsForNoBytes();
    void failsForAnAddressThatIsNotFetched_data();
    void failsForAnAddressThatIsNotFetched();
    void failsWithoutAServer();
    void failsWhenTheServerFallsSilent();
    void failsWithoutAPlaceForTheFile_data();
    void failsWithoutAPlaceForTheFile();
    void failsOnAFullDisk();
    void failsWhenTheFileCannotGrow();
};

void TestDownloadFailures::fails_data() {
    QTest::addColumn<LoopbackServer::Answer>("answer");
    QTest::addColumn<QString>("message");

    const QString unusable = QStringLiteral("cannot be used");
    const QString tooSoon = QStringLiteral("too soon");
    QTest::newRow("reason of many lines' length")
        << LoopbackServer::whole("no", {}, "404 " + QByteArray(60 * 1024, 'x'))
        << "answers: 404 x{20,70}…x{20,70}$";
    QTest::newRow("reason with marks of its own")
        << LoopbackServer::whole("no", {}, "404 a\tb\x1b[1m\vc") << "404 a b \\[1m c$";
    QTest::newRow("reason without end")
        << LoopbackServer::whole("no", {}, "404 " + QByteArray(200 * 1024, 'x')) << unusable;
    QTest::newRow("head that is too large")
        << LoopbackServer::whole("installer",
                                 QByteArray("X-A: " + QByteArray(1000, 'x') + "\r\n").repeated(66))
        << unusable;
    QTest::newRow("installer that is too large")
        << LoopbackServer::raw(lengthHead(qsizetype{3} * 1024 * 1024 * 1024) + "x") << unusable;
    QTest::newRow("packed without being asked")
        << LoopbackServer::whole("installer", "Content-Encoding: gzip\r\n") << unusable;
    QTest::newRow("packed on the way")
        << LoopbackServer::raw(
               LoopbackServer::head("200 OK", "Transfer-Encoding: gzip, chunked\r\n") +
               "9\r\ninstaller\r\n0\r\n\r\n")
        << unusable;
    QTest::newRow("closes between two chunks")
        << LoopbackServer::raw(LoopbackServer::head("200 OK", "Transfer-Encoding: chunked\r\n") +
                               "4\r\nhalf\r\n")
        << tooSoon;
    QTest::newRow("redirect with a password")
        << LoopbackServer::redirect("http://user:word@127.0.0.1/x") << unusable;
    QTest::newRow("404") << LoopbackServer::whole("no", {}, "404 Not Found")
                         << "answers: 404 Not Found$";
    QTest::newRow("500") << LoopbackServer::whole("no", {}, "500 Oh <b>No</b>")
                         << "500 Oh <b>No</b>$";
    QTest::newRow("304") << LoopbackServer::whole({}, {}, "304 Not Modified")
                         << "304 Not Modified$";
    QTest::newRow("closes at once") << LoopbackServer::raw({}) << tooSoon;
    QTest::newRow("closes half way") << LoopbackServer::raw(lengthHead(size) + "half") << tooSoon;
    QTest::newRow("closes in the middle of a chunk")
        << LoopbackServer::raw(LoopbackServer::head("200 OK", "Transfer-Encoding: chunked\r\n") +
                               "1000\r\nhalf")
        << tooSoon;
    QTest::newRow("not HTTP") << LoopbackServer::raw("220 mail ready\r\n") << ".";
    QTest::newRow("redirect to a file")
        << LoopbackServer::redirect("file:///etc/passwd") << unusable;
    QTest::newRow("redirect to nothing") << LoopbackServer::redirect("") << "302 Found$";
    QTest::newRow("redirects for ever") << LoopbackServer::redirect("/again") << unusable;
}

void TestDownloadFailures::fails() {
    QFETCH(LoopbackServer::Answer, answer);
    QFETCH(QString, message);
    const QString old = file(QStringLiteral("setup.deb"));
    makeFile(QStringLiteral("setup.deb"), "old");
    server_->setAnswer(answer);
    open();
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^Download failed! Error - .+ .+$")));
    clickOk();
    expectFailure(message);
    // An older file stays as it was, and nothing half done beside it.
    QCOMPARE(contents(old), QByteArray("old"));
    QTRY_COMPARE(everythingIn(downloads_->path()).size(), 1);
}

void TestDownloadFailures::failsForNoBytes() {
    server_->setAnswer(LoopbackServer::whole({}));
    open();
    QTest::ignoreMessage(QtWarningMsg,
                         qPrintable(QStringLiteral("Download failed! Error - zero byte resource ") +
                                    server_->baseUrl() + QStringLiteral("/setup.deb")));
    clickOk();
    QTRY_VERIFY(alert() && alert()->isVisible());
    QCOMPARE(alert()->text(), getLocalString("IDS_TXT_STATUS"));
    QCOMPARE(alert()->informativeText(), getLocalString("IDS_TXT_STATUS"));
    expectFailure(QRegularExpression::escape(getLocalString("IDS_TXT_STATUS")));
    expectNothingLeft();
}

void TestDownloadFailures::failsForAnAddressThatIsNotFetched_data() {
    QTest::addColumn<QString>("address");
    QTest::newRow("file") << "file:///etc/passwd";
    QTest::newRow("data") << "data:text/plain,x";
    QTest::newRow("ftp") << "ftp://127.0.0.1/x";
    QTest::newRow("none") << "";
    QTest::newRow("rubbish") << "http://a b";
}

void TestDownloadFailures::failsForAnAddressThatIsNotFetched() {
    QFETCH(QString, address);
    openAddress(address);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Download failed!")));
    clickOk();
    expectFailure(QStringLiteral("cannot be used"));
    expectNothingLeft();
}

void TestDownloadFailures::failsWithoutAServer() {
    open();
    server_->close();
    const QString line =
        QStringLiteral("Download failed! Error - Connection refused ") % window_->downloadURL();
    QTest::ignoreMessage(QtWarningMsg, qPrintable(line));
    clickOk();
    expectFailure(QStringLiteral("^Connection refused$"));
}

void TestDownloadFailures::failsWhenTheServerFallsSilent() {
    settings_.silenceLimit = 1s;
    server_->setAnswer(begun(lengthHead(size) + "half"));
    open();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Download failed!")));
    clickOk();
    expectFailure(getLocalString("IDS_TXT_UPDATE_TIMEOUT"));
    expectNothingLeft();
}

void TestDownloadFailures::failsWithoutAPlaceForTheFile_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("message");
    QTest::newRow("a file where the folder should be") << "file/downloads"
                                                       << "cannot be created";
}

void TestDownloadFailures::failsWithoutAPlaceForTheFile() {
    QFETCH(QString, folder);
    QFETCH(QString, message);
    QFile blocking(file(QStringLiteral("file")));
    QVERIFY(blocking.open(QIODevice::WriteOnly));
    settings_.downloadsFolder = file(folder);
    server_->setAnswer(LoopbackServer::whole("installer"));
    open();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Download failed!")));
    clickOk();
    expectFailure(message);
    QCOMPARE(everythingIn(downloads_->path()), {QStringLiteral("file")});
}

void TestDownloadFailures::failsOnAFullDisk() {
    const QByteArray path = QFile::encodeName(downloads_->path());
    if (::mount("tmpfs", path.constData(), "tmpfs", 0, "size=64k") != 0)
        QSKIP("A small file system cannot be mounted here");
    const auto unmount = qScopeGuard([&path] { ::umount2(path.constData(), MNT_DETACH); });
    server_->setAnswer(LoopbackServer::whole(QByteArray(1024 * 1024, 'x')));
    open();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("No space left")));
    clickOk();
    expectFailure(QStringLiteral("No space left on device"));
    expectNothingLeft();
}

void TestDownloadFailures::failsWhenTheFileCannotGrow() {
    rlimit before{};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &before), 0);
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    const auto restore = qScopeGuard([&] {
        ::setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    });
    server_->setAnswer(LoopbackServer::whole(QByteArray(1024 * 1024, 'x')));
    open();
    const rlimit small{64 * 1024, before.rlim_max};
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Download failed!")));
    clickOk();
    expectFailure(QStringLiteral("File too large"));
    expectNothingLeft();
}

REELSHIFT_TEST(test_download_failures, TestDownloadFailures, QApplication)
#include "TestDownloadFailures.moc"
