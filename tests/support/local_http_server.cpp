/*
 * Serves one fixed HTTP/1.0 reply on a loopback port that the system picks. Each new connection is
 * counted, its socket is parented to the server, and its readyRead is routed to read. read buffers
 * bytes per socket until the blank line that ends the headers and records those headers. Unless
 * the server is silent, it then writes the status, content length and body, and closes the
 * connection.
 */
#include "support/local_http_server.h"

#include <QTcpSocket>

namespace zz::test {
namespace {
QUrl localBase(quint16 port) {
    QUrl url;
    url.setScheme("http");
    url.setHost("127.0.0.1");
    url.setPort(port);
    return url;
}
} // namespace

LocalHttpServer::LocalHttpServer(QByteArray body, int status, Mode mode)
    : body_(std::move(body)), status_(status), mode_(mode) {
    server_.listen(QHostAddress::LocalHost);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            ++connections;
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
        }
    });
}

QUrl LocalHttpServer::base() const {
    return localBase(server_.serverPort());
}

QUrl LocalHttpServer::refusingBase() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return localBase(probe.serverPort()); // the probe closes here and nothing listens there any more
}

void LocalHttpServer::read(QTcpSocket* socket) {
    QByteArray& received = received_[socket];
    received += socket->readAll();
    const auto end = received.indexOf("\r\n\r\n");
    // Headers that are still partial wait here for the next readyRead, with their bytes kept in
    // received_ for that socket.
    if (end < 0) return;
    requests.push_back(received.left(end));
    // A silent server still records the request but leaves the connection open with no answer.
    if (mode_ == Mode::Silent) return;
    socket->write("HTTP/1.0 " + QByteArray::number(status_) +
                  " Status\r\nContent-Type: text/plain\r\nContent-Length: " +
                  QByteArray::number(body_.size()) + "\r\nConnection: close\r\n\r\n" + body_);
    socket->disconnectFromHost();
}

} // namespace zz::test
