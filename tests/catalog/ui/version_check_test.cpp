// The background update check against a local server: the replies of the version service, failures,
// the time-out, and one request at a time.
#include "catalog/ui/version_check.h"
#include "common/fixed_texts.h"
#include "common/ui/qt_text.h"
#include "support/local_http_server.h"

#include <QtTest>
#include <optional>

using zz::VersionCheck;
using zz::test::LocalHttpServer;

class VersionCheckTest : public QObject {
    Q_OBJECT

    // Runs one check against `base` and waits for its answer.
    static bool answerFrom(const QUrl& base,
                           std::chrono::milliseconds timeout = VersionCheck::kDefaultTimeout) {
        // Each call uses a fresh VersionCheck. The receiver stays alive until the answer has come.
        QObject receiver;
        VersionCheck check;
        check.setServiceBase(base);
        check.setTimeout(timeout);
        std::optional<bool> answer;
        check.Check_Version(&receiver, [&](bool newer) { answer = newer; });
        // QTRY_VERIFY_WITH_TIMEOUT returns from the function it is in when it fails, which needs a
        // void function. The lambda called in place gives it one, since answerFrom returns a bool.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(answer.has_value(), 20000); }();
        // Without an answer this gives true, so every case that expects no newer version fails.
        return answer.value_or(true);
    }

  private Q_SLOTS:
    void asksTheServiceForThisConfigurator() {
        LocalHttpServer server("VER. 0.000");
        answerFrom(server.base());
        QCOMPARE(server.requests.size(), 1);
        // The request must ask the download service for this configurator's code. The default
        // request goes to the maker's host.
        QVERIFY2(
            server.requests.front().startsWith("GET /home/download/GetversionSW.asp?nomesw=SW48R26 HTTP/"),
            server.requests.front().constData());
        VersionCheck check;
        QCOMPARE(check.requestUrl().host(), zz::qs(zz::kMakerHost));
    }

    void replies_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("newer");
        QTest::newRow("no version known") << QByteArray("VER. 0.000") << 200 << false;
        // Case does not matter: "ver." reads like "VER.".
        QTest::newRow("newer, lower case") << QByteArray("ver. 1.004") << 200 << true;
        QTest::newRow("the same version") << QByteArray("VER. 1.003") << 200 << false;
        // "2.5" is too short to be read as a version, so it is not newer.
        QTest::newRow("not a version") << QByteArray("VER. 2.5") << 200 << false;
        QTest::newRow("empty") << QByteArray() << 200 << false;
        QTest::newRow("line end after the version") << QByteArray("VER. 1.004\r\n") << 200 << true;
        // With an error status the body is not used, even though it names a higher version.
        QTest::newRow("error status") << QByteArray("VER. 9.999") << 404 << false;
        // A reply padded to over 100000 bytes is refused, although it starts with a newer version.
        QTest::newRow("far too long") << QByteArray("VER. 1.004").append(100000, ' ') << 200 << false;
    }
    void replies() {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(bool, newer);
        LocalHttpServer server(body, status);
        QCOMPARE(answerFrom(server.base()), newer);
    }

    void refusedConnectionIsNoNewerVersion() { QCOMPARE(answerFrom(LocalHttpServer::refusingBase()), false); }

    void silentServerIsGivenUpAfterTheTimeOut() {
        LocalHttpServer server(QByteArray(), 200, LocalHttpServer::Mode::Silent);
        // A server that never answers is given up after 300 ms. There is a single connection, so
        // no retry is made.
        QCOMPARE(answerFrom(server.base(), std::chrono::milliseconds(300)), false);
        QCOMPARE(server.connections, 1);
    }

    void askingWhileACheckRunsSharesItsAnswer() {
        LocalHttpServer server("VER. 1.500");
        QObject first;
        QObject second;
        VersionCheck check;
        check.setServiceBase(server.base());
        std::optional<bool> a;
        std::optional<bool> b;
        check.Check_Version(&first, [&](bool newer) { a = newer; });
        // The second call comes while the first is still running and must share its request rather
        // than open a new one.
        check.Check_Version(&second, [&](bool newer) { b = newer; });
        QTRY_VERIFY_WITH_TIMEOUT(a.has_value() && b.has_value(), 20000);
        QCOMPARE(*a, true);
        QCOMPARE(*b, true);
        QCOMPARE(server.connections, 1);
        QVERIFY(!check.running());
    }

    void receiverGoneBeforeTheAnswerIsNotCalled() {
        LocalHttpServer server("VER. 1.500");
        VersionCheck check;
        check.setServiceBase(server.base());
        bool called = false;
        auto* receiver = new QObject;
        // The receiver is deleted before the answer arrives, so its callback must not run.
        check.Check_Version(receiver, [&](bool) { called = true; });
        delete receiver;
        QObject waiter;
        std::optional<bool> answer;
        // A second check, sharing the running request, gives the test an answer to wait for. Once
        // it arrives, the first callback would have run too.
        check.Check_Version(&waiter, [&](bool newer) { answer = newer; });
        QTRY_VERIFY_WITH_TIMEOUT(answer.has_value(), 20000);
        QVERIFY(!called);
    }
};

QTEST_MAIN(VersionCheckTest)
#include "version_check_test.moc"
