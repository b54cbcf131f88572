#include "TestProgram.h"
#include "update/DeadResolver.h"
#include "update/KXPortavoUpdate.h"
#include "update/LoopbackServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <exception>
#include <stdexcept>
#include <thread>

using namespace std::chrono_literals;

namespace {

constexpr const char* path = "/xmlcontainer/customer/data/reelshift/mac/server_version.xml";

QByteArray document(const QByteArray& version, const QByteArray& url = "http://127.0.0.1/x.deb") {
    return "<reelshift>\n <version>" + version + "</version>\n <setupFile>\n  <url>" + url +
           "</url>\n </setupFile>\n</reelshift>\n";
}

QByteArray chunked(const QByteArray& bytes) {
    return QByteArray::number(bytes.size(), 16) + "\r\n" + bytes + "\r\n";
}

/// Asks on a thread of its own, so that the server of this one can answer.
template <typename F> auto beside(F f) {
    std::optional<decltype(f())> result;
    std::exception_ptr thrown;
    QEventLoop loop;
    {
        const std::jthread asking([&] {
            try {
                result = f();
            } catch (...) {
                thrown = std::current_exception();
            }
            QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
        });
        loop.exec();
    }
    if (thrown)
        std::rethrow_exception(thrown);
    return *result;
}

} // namespace

class TestPortavoUpdate final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void asksForTheDocument();
    void escapesTheAddress();
    void findsTheInstaller_data();
    void findsTheInstaller();
    void findsNothing_data();
    void findsNothing();
    void refusesFewerThanFourParts_data();
    void refusesFewerThanFourParts();
    void comparesAnyElement();
    void stopsReadingAtOneMegabyte();
    void givesUpOnASilentServer();
    void givesUpOnADrippingServer();
    void givesUpOnASlowServer();
    void givesUpAtOnceWhenStopped();
    void doesNotWaitForTheResolver();
    void givesUpOnTheResolver();
    void saysThatAHostIsUnknown();
    void asksNoProxyAndKeepsNothing();
    void followsRedirects();
    void doesNotFollowForEver();

private:
    [[nodiscard]] KXPortavoUpdate update() const { return KXPortavoUpdate(settings_); }
    [[nodiscard]] std::optional<QUrl> newerInstaller(const std::stop_token& stop = {}) const {
        return beside([&] { return update().newerInstaller(stop); });
    }
    [[nodiscard]] bool checkPossibleUpdate(const QString& element) const {
        return beside([&] { return update().checkPossibleUpdate(element); });
    }

    std::unique_ptr<LoopbackServer> server_;
    UpdateSettings settings_;
};

void TestPortavoUpdate::init() {
    server_ = std::make_unique<LoopbackServer>();
    settings_ = UpdateSettings();
    settings_.baseUrl = server_->baseUrl();
    settings_.version = QStringLiteral("1.0.0.0");
}

void TestPortavoUpdate::asksForTheDocument() {
    server_->setAnswer(LoopbackServer::whole(document("1.0.0.0")));
    QVERIFY(!newerInstaller());
    QCOMPARE(server_->requests().size(), 1);
    QVERIFY2(
        server_->requests()[0].startsWith(QByteArray("GET " + QByteArray(path) + " HTTP/1.1\r\n")),
        server_->requests()[0].constData());
}

void TestPortavoUpdate::escapesTheAddress() {
    settings_.baseUrl = QStringLiteral("http://127.0.0.1:8/a b/\u00e9/");
    QCOMPARE(update().documentUrl().toEncoded(),
             QByteArray("http://127.0.0.1:8/a%20b/%C3%A9") + path);
}

void TestPortavoUpdate::findsTheInstaller_data() {
    QTest::addColumn<LoopbackServer::Answer>("answer");
    QTest::addColumn<QString>("url");

    const QByteArray newer = document("9.9.9.9");
    const QString url = QStringLiteral("http://127.0.0.1/x.deb");
    QTest::newRow("normal") << LoopbackServer::whole(newer) << url;
    QTest::newRow("white space and CDATA")
        << LoopbackServer::whole(
               document("\n <![CDATA[9.9.9.9]]>\n ", "\n <![CDATA[http://127.0.0.1/x.deb]]>\n "))
        << url;
    QTest::newRow("https") << LoopbackServer::whole(document("9.9.9.9", "https://a/x"))
                           << "https://a/x";
    QTest::newRow("five parts") << LoopbackServer::whole(document("1.0.0.1.7")) << url;
    QTest::newRow("letters in a part") << LoopbackServer::whole(document("1.0.0.1a")) << url;
    QTest::newRow("older, yet the third part is newer")
        << LoopbackServer::whole(document("0.0.5.0")) << url;
    QTest::newRow("no content length")
        << LoopbackServer::raw(LoopbackServer::head("200 OK", {}) + newer) << url;
    QTest::newRow("chunked")
        << LoopbackServer::raw(LoopbackServer::head("200 OK", "Transfer-Encoding: chunked\r\n") +
                               chunked(newer.first(30)) + chunked(newer.sliced(30)) + "0\r\n\r\n")
        << url;
    QTest::newRow("address with a space")
        << LoopbackServer::whole(document("9.9.9.9", "http://a/x y.run")) << "http://a/x%20y.run";
}

void TestPortavoUpdate::findsTheInstaller() {
    QFETCH(LoopbackServer::Answer, answer);
    server_->setAnswer(answer);
    const auto installer = newerInstaller();
    QTEST(installer ? installer->toString(QUrl::FullyEncoded) : QString(), "url");
}

void TestPortavoUpdate::findsNothing_data() {
    QTest::addColumn<LoopbackServer::Answer>("answer");

    QTest::newRow("equal") << LoopbackServer::whole(document("1.0.0.0"));
    QTest::newRow("older") << LoopbackServer::whole(document("0.9.9.9"));
    QTest::newRow("no setupFile") << LoopbackServer::whole("<r><version>9.9.9.9</version></r>");
    QTest::newRow("empty url") << LoopbackServer::whole(document("9.9.9.9", " \n"));
    QTest::newRow("url of a file")
        << LoopbackServer::whole(document("9.9.9.9", "file:///etc/passwd"));
    QTest::newRow("url without a host") << LoopbackServer::whole(document("9.9.9.9", "http:///x"));
    QTest::newRow("url of a script") << LoopbackServer::whole(document("9.9.9.9", "javascript:1"));
    QTest::newRow("url of another protocol")
        << LoopbackServer::whole(document("9.9.9.9", "ftp://a/x"));
    QTest::newRow("path only") << LoopbackServer::whole(document("9.9.9.9", "/x.deb"));
    QTest::newRow("rubbish for a url")
        << LoopbackServer::whole(document("9.9.9.9", "http://a b c"));
}

void TestPortavoUpdate::findsNothing() {
    QFETCH(LoopbackServer::Answer, answer);
    server_->setAnswer(answer);
    QVERIFY(!newerInstaller());
}

void TestPortavoUpdate::refusesFewerThanFourParts_data() {
    QTest::addColumn<LoopbackServer::Answer>("answer");
    QTest::addColumn<QString>("logged"); // why the document was not read; empty when it was

    const QByteArray newer = document("9.9.9.9");
    QTest::newRow("three parts") << LoopbackServer::whole(document("9.9.9")) << "";
    QTest::newRow("no version") << LoopbackServer::whole("<r><x/></r>") << "";
    QTest::newRow("empty body") << LoopbackServer::whole({}) << "Premature end of document";
    QTest::newRow("rubbish") << LoopbackServer::whole("<html><p>No") << "Premature end of document";
    QTest::newRow("404") << LoopbackServer::whole(newer, {}, "404 Not Found") << "Not Found";
    QTest::newRow("500") << LoopbackServer::whole(newer, {}, "500 Oh No") << "Oh No";
    QTest::newRow("304") << LoopbackServer::whole({}, {}, "304 Not Modified") << "304 Not Modified";
    QTest::newRow("billion laughs")
        << LoopbackServer::whole("<!DOCTYPE r [<!ENTITY a \"lol\"><!ENTITY b \"&a;&a;\">]>"
                                 "<r><version>&b;</version></r>")
        << "not accepted";
    QTest::newRow("closes at once") << LoopbackServer::raw({}) << "Empty reply";
    QTest::newRow("closes half way")
        << LoopbackServer::raw(LoopbackServer::head("200 OK", "Content-Length: 1000\r\n") + newer)
        << "(closed|missing)";
    QTest::newRow("closes in the middle of a chunk")
        << LoopbackServer::raw(LoopbackServer::head("200 OK", "Transfer-Encoding: chunked\r\n") +
                               "1000\r\n" + newer.chopped(20))
        << "closed";
    QTest::newRow("closes between two chunks")
        << LoopbackServer::raw(LoopbackServer::head("200 OK", "Transfer-Encoding: chunked\r\n") +
                               chunked(newer))
        << "closed";
    QTest::newRow("not HTTP") << LoopbackServer::raw("220 mail ready\r\n") << ".";
    QTest::newRow("another protocol than asked for")
        << LoopbackServer::raw(
               LoopbackServer::head("101 Switching Protocols", "Upgrade: websocket\r\n") + newer)
        << "provisional";
    QTest::newRow("packed without being asked")
        << LoopbackServer::whole(newer, "Content-Encoding: gzip\r\n") << "packed";
    QTest::newRow("redirect with a password")
        << LoopbackServer::redirect("http://user:word@127.0.0.1/") << "not followed";
    QTest::newRow("redirect to a file") << LoopbackServer::redirect("file:///etc/passwd") << ".";
    QTest::newRow("redirect to another protocol") << LoopbackServer::redirect("ftp://a/x") << ".";
    QTest::newRow("redirect to nothing") << LoopbackServer::redirect("") << "302 Found";
}

void TestPortavoUpdate::refusesFewerThanFourParts() {
    QFETCH(LoopbackServer::Answer, answer);
    QFETCH(QString, logged);
    if (!logged.isEmpty())
        QTest::ignoreMessage(
            QtWarningMsg,
            QRegularExpression(QStringLiteral("The update server's document was not read: .*") +
                               logged));
    server_->setAnswer(answer);
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, (void)newerInstaller());
}

void TestPortavoUpdate::comparesAnyElement() {
    server_->setAnswer(
        LoopbackServer::whole("<r><version>9.9.9.9</version><beta>1.0.0.0</beta></r>"));
    QVERIFY(checkPossibleUpdate(QStringLiteral("version")));
    QVERIFY(!checkPossibleUpdate(QStringLiteral("beta")));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, (void)checkPossibleUpdate(QStringLiteral("alpha")));
    QVERIFY(
        KXPortavoUpdate::isUpdateAvailable(QStringLiteral("2.1.0.0"), QStringLiteral("1.1.5.0")));
}

void TestPortavoUpdate::stopsReadingAtOneMegabyte() {
    constexpr qint64 bodySize = 1024LL * 1024 * 1024;
    qint64 sent = 0;
    server_->setAnswer([&sent](QTcpSocket& socket) {
        socket.write(LoopbackServer::head("200 OK", {}));
        const auto sendMore = [&socket, &sent] {
            while (sent < bodySize && socket.bytesToWrite() < 256 * 1024)
                sent += socket.write(QByteArray(64 * 1024, ' '));
        };
        QObject::connect(&socket, &QTcpSocket::bytesWritten, &socket, sendMore);
        sendMore();
    });
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("too large")));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, (void)newerInstaller());
    QTRY_VERIFY(!server_->connection());
    // What the two ends of a connection buffer comes on top.
    QVERIFY2(sent < 64 * 1024 * 1024, qPrintable(QString::number(sent)));
}

void TestPortavoUpdate::givesUpOnASilentServer() {
    server_->setAnswer(LoopbackServer::silence());
    settings_.silenceLimit = 1s;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("too slow")));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, (void)newerInstaller());
    QCOMPARE(server_->requests().size(), 1);
}

void TestPortavoUpdate::givesUpOnADrippingServer() {
    server_->setAnswer([](QTcpSocket& socket) {
        socket.write(LoopbackServer::head("200 OK", {}) + "<r>");
        auto* const drip = new QTimer(&socket);
        QObject::connect(drip, &QTimer::timeout, &socket, [&socket] { socket.write("<a/>"); });
        drip->start(20ms);
    });
    settings_.documentLimit = 300ms;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("timed out")));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, (void)newerInstaller());
}

void TestPortavoUpdate::givesUpOnASlowServer() {
    server_->setAnswer([](QTcpSocket& socket) {
        socket.write(LoopbackServer::head("200 OK", {}));
        auto* const drip = new QTimer(&socket);
        QObject::connect(drip, &QTimer::timeout, &socket, [&socket] { socket.write(" "); });
        drip->start(50ms);
    });
    settings_.silenceLimit = 1s;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("too slow")));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, (void)newerInstaller());
}

void TestPortavoUpdate::givesUpAtOnceWhenStopped() {
    std::stop_source stop;
    server_->setAnswer([&stop](QTcpSocket&) { stop.request_stop(); });
    QElapsedTimer elapsed;
    elapsed.start();
    QVERIFY(!newerInstaller(stop.get_token()));
    QCOMPARE(server_->requests().size(), 1);
    QVERIFY2(elapsed.elapsed() < 10000, qPrintable(QString::number(elapsed.elapsed())));

    // Stopped before it began.
    QVERIFY(!newerInstaller(stop.get_token()));
}

void TestPortavoUpdate::doesNotWaitForTheResolver() {
    settings_.baseUrl = QStringLiteral("http://updates.example");
    const DeadResolver dead;
    std::stop_source stop;
    const std::jthread quitter([&] {
        DeadResolver::waitUntilAsked();
        stop.request_stop();
    });
    QElapsedTimer elapsed;
    elapsed.start();
    QVERIFY(!newerInstaller(stop.get_token()));
    QVERIFY2(elapsed.elapsed() < 10000, qPrintable(QString::number(elapsed.elapsed())));
    // Left behind; it ends without harm after its owner has gone.
    QVERIFY(DeadResolver::hangingCalls() > 0);
}

void TestPortavoUpdate::givesUpOnTheResolver() {
    settings_.baseUrl = QStringLiteral("http://updates.example");
    settings_.silenceLimit = 1s;
    const DeadResolver dead;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("timed out")));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, (void)newerInstaller());
    QVERIFY(DeadResolver::hangingCalls() > 0);
}

void TestPortavoUpdate::saysThatAHostIsUnknown() {
    settings_.baseUrl = QStringLiteral("http://updates.invalid");
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("not resolve.*updates.invalid")));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, (void)newerInstaller());
}

void TestPortavoUpdate::asksNoProxyAndKeepsNothing() {
    qputenv("http_proxy", "http://127.0.0.1:1");
    qputenv("all_proxy", "http://127.0.0.1:1");
    const auto restore = qScopeGuard([] {
        qunsetenv("http_proxy");
        qunsetenv("all_proxy");
    });
    server_->setAnswer([this](QTcpSocket& socket) {
        if (server_->requests().size() == 1)
            LoopbackServer::whole({}, "Set-Cookie: a=b\r\nLocation: /again\r\n",
                                  "302 Found")(socket);
        else
            LoopbackServer::whole(document("9.9.9.9"))(socket);
    });
    QVERIFY(newerInstaller());
    QCOMPARE(server_->requests().size(), 2);
    for (const QByteArray& request : server_->requests()) {
        for (const char* const field : {"cookie:", "authorization:", "accept-encoding:", "range:"})
            QVERIFY2(!request.toLower().contains(field), request.constData());
    }
}

void TestPortavoUpdate::followsRedirects() {
    server_->setAnswer([this](QTcpSocket& socket) {
        if (server_->requests().size() == 1)
            LoopbackServer::redirect("/elsewhere/a.xml")(socket);
        else if (server_->requests().size() == 2)
            LoopbackServer::redirect(server_->baseUrl().toUtf8() + "/b.xml")(socket);
        else
            LoopbackServer::whole(document("9.9.9.9"))(socket);
    });
    QVERIFY(newerInstaller());
    QCOMPARE(server_->requests().size(), 3);
    QVERIFY(server_->requests()[1].startsWith("GET /elsewhere/a.xml "));
    QVERIFY(server_->requests()[2].startsWith("GET /b.xml "));
}

void TestPortavoUpdate::doesNotFollowForEver() {
    server_->setAnswer(LoopbackServer::redirect("/again"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("was not read")));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, (void)newerInstaller());
    QVERIFY(server_->requests().size() <= 12);
}

REELSHIFT_TEST(test_portavo_update, TestPortavoUpdate, QCoreApplication)
#include "TestPortavoUpdate.moc"
