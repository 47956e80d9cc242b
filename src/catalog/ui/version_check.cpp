#include "catalog/ui/version_check.h"

#include "catalog/version.h"
#include "common/fixed_texts.h"
#include "common/ui/maker_links.h"
#include "common/ui/qt_text.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrlQuery>

namespace zz {
namespace {
// The service answers with one short line; anything longer is not its answer and is not kept in memory.
constexpr qint64 kMaxReplyBytes = 4096;
} // namespace

QString newerVersionLink(const QString& text) {
    return QStringLiteral("<a href=\"%1\">%2</a>")
        .arg(makerDownloadPage().toString(QUrl::FullyEncoded).toHtmlEscaped(), text.toHtmlEscaped());
}

VersionCheck::VersionCheck(QObject* parent) : QObject(parent) {
    base_.setScheme("http");
    base_.setHost(qs(kMakerHost));
    deadline_.setSingleShot(true);
    connect(&deadline_, &QTimer::timeout, this, [this] {
        if (reply_) reply_->abort(); // finishes the request as a failure
    });
}

VersionCheck::~VersionCheck() {
    // Nobody is told anything while the program closes.
    waiters_.clear();
    if (reply_) {
        reply_->disconnect(this);
        reply_->abort();
    }
}

QUrl VersionCheck::requestUrl() const {
    QUrl url = base_;
    url.setPath(qs(kVersionServicePath));
    QUrlQuery query;
    query.addQueryItem("nomesw", qs(kSoftwareCode));
    url.setQuery(query);
    return url;
}

void VersionCheck::Check_Version(QObject* receiver, std::function<void(bool newer)> onAnswer) {
    waiters_.push_back({receiver, std::move(onAnswer)});
    if (!running()) start();
}

void VersionCheck::start() {
    // Made on the first check, not at start-up: with the check switched off the program never needs it.
    if (!network_) network_ = new QNetworkAccessManager(this);
    QNetworkRequest request(requestUrl());
    reply_ = network_->get(request);
    connect(reply_, &QNetworkReply::downloadProgress, this, [reply = reply_](qint64 received, qint64) {
        if (received > kMaxReplyBytes) reply->abort();
    });
    connect(reply_, &QNetworkReply::finished, this, &VersionCheck::finish);
    deadline_.start(timeout_);
}

void VersionCheck::finish() {
    deadline_.stop();
    QNetworkReply* reply = reply_;
    reply_ = nullptr;
    reply->deleteLater();
    QByteArray body =
        reply->error() == QNetworkReply::NoError ? reply->read(kMaxReplyBytes + 1) : QByteArray();
    if (body.size() > kMaxReplyBytes) body.clear();
    const bool newer =
        announcesNewerVersion(std::string_view(body.constData(), static_cast<std::size_t>(body.size())));
    // A waiter may ask again from its answer; that starts a fresh request.
    std::vector<Waiter> waiters;
    waiters.swap(waiters_);
    for (const Waiter& w : waiters)
        if (w.receiver) w.onAnswer(newer);
}

} // namespace zz
