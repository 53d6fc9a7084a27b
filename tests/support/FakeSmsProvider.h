#pragma once
// An SMS provider on 127.0.0.1 for the gateway client: a small HTTP server on a free port that records the
// target of every request and answers each with the next canned answer (200 "OK" when none is left), or
// not at all.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QTcpServer>
#include <deque>

namespace kavrol::test {

class FakeSmsProvider : public QObject {
  public:
    FakeSmsProvider();

    // "http://127.0.0.1:<port>" followed by the path and query.
    QString url(const QString& pathAndQuery) const;
    quint16 port() const { return server_.serverPort(); }

    // The next request gets this answer.
    void answer(int status, const QByteArray& body);
    // The next request gets no answer at all.
    void stayQuiet();

    // The request targets (path and query) as they came, in order.
    QList<QByteArray> targets;

  private:
    struct Answer {
        int status;
        QByteArray body;
        bool quiet;
    };
    void serve(QTcpSocket* socket);
    QTcpServer server_;
    QHash<QTcpSocket*, QByteArray> received_;
    std::deque<Answer> answers_;
};

// Kavrol.ini in the data folder with the gateway's two address templates.
void writeGatewaySettings(const QString& sendUrl, const QString& balanceUrl);

}  // namespace kavrol::test
