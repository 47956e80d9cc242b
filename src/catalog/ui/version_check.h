#pragma once
// Check_Version: asks the maker's version service whether a newer configurator exists. The request runs
// in the background so the window keeps working; it gives up after a time-out, and a failure of any kind
// counts as "no newer version". Only one request is ever on the way: whoever asks while it runs gets the
// answer of that request.
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <chrono>
#include <functional>
#include <vector>

class QNetworkAccessManager;
class QNetworkReply;

namespace zz {

// The link that announces a newer version: `text` (plain text) leading to the maker's download page.
QString newerVersionLink(const QString& text);

class VersionCheck : public QObject {
    Q_OBJECT
  public:
    static constexpr std::chrono::milliseconds kDefaultTimeout{10000};

    explicit VersionCheck(QObject* parent = nullptr);
    ~VersionCheck() override;

    // Scheme, host and port of the service; the maker's host unless changed (tests use a local server).
    void setServiceBase(const QUrl& base) { base_ = base; }
    void setTimeout(std::chrono::milliseconds timeout) { timeout_ = timeout; }
    QUrl requestUrl() const;
    bool running() const { return reply_ != nullptr; }

    // Calls onAnswer(newer) once the answer is known, unless `receiver` is gone by then.
    void Check_Version(QObject* receiver, std::function<void(bool newer)> onAnswer);

  private:
    struct Waiter {
        QPointer<QObject> receiver;
        std::function<void(bool)> onAnswer;
    };
    void start();
    void finish();

    QUrl base_;
    std::chrono::milliseconds timeout_ = kDefaultTimeout;
    QNetworkAccessManager* network_ = nullptr;
    QNetworkReply* reply_ = nullptr;
    QTimer deadline_;
    std::vector<Waiter> waiters_;
};

} // namespace zz
