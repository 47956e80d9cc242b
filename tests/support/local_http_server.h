#pragma once
// A one-answer HTTP server on 127.0.0.1 for the update check: it answers every request with one fixed
// status and body, or, when silent, accepts the connection and never answers.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QTcpServer>
#include <QUrl>

class QTcpSocket;

namespace zz::test {

class LocalHttpServer : public QObject {
  public:
    enum class Mode { Answer, Silent };
    explicit LocalHttpServer(QByteArray body, int status = 200, Mode mode = Mode::Answer);
    // http://127.0.0.1:<port>
    QUrl base() const;
    // A base address where nothing listens: a request to it is refused.
    static QUrl refusingBase();

    int connections = 0;
    QList<QByteArray> requests; // request line and headers of each request received in full

  private:
    void read(QTcpSocket* socket);

    QTcpServer server_;
    QByteArray body_;
    int status_;
    Mode mode_;
    QHash<QTcpSocket*, QByteArray> received_;
};

} // namespace zz::test
