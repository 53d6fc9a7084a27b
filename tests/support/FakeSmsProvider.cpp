#include "support/FakeSmsProvider.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTcpSocket>

#include "core/Public_Dec.h"

namespace kavrol::test {

FakeSmsProvider::FakeSmsProvider() {
    EXPECT_TRUE(server_.listen(QHostAddress::LocalHost));
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
        }
    });
}

QString FakeSmsProvider::url(const QString& pathAndQuery) const {
    return QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(pathAndQuery);
}

void FakeSmsProvider::answer(int status, const QByteArray& body) { answers_.push_back({status, body, false}); }

void FakeSmsProvider::stayQuiet() { answers_.push_back({0, {}, true}); }

void FakeSmsProvider::serve(QTcpSocket* socket) {
    QByteArray& request = received_[socket];
    request += socket->readAll();
    if (!request.contains("\r\n\r\n")) return;
    const QList<QByteArray> first = request.left(request.indexOf("\r\n")).split(' ');
    targets << (first.size() > 1 ? first[1] : QByteArray());
    request.clear();
    Answer a = answers_.empty() ? Answer{200, "OK", false} : answers_.front();
    if (!answers_.empty()) answers_.pop_front();
    if (a.quiet) return;
    socket->write("HTTP/1.1 " + QByteArray::number(a.status) +
                  " Canned\r\nContent-Type: text/plain; charset=utf-8\r\n" +
                  "Content-Length: " + QByteArray::number(a.body.size()) + "\r\nConnection: close\r\n\r\n" + a.body);
    socket->disconnectFromHost();
}

void writeGatewaySettings(const QString& sendUrl, const QString& balanceUrl) {
    QFile ini(QDir(gAppPath).filePath(QStringLiteral("Kavrol.ini")));
    ASSERT_TRUE(ini.open(QIODevice::Append));
    ini.write(QStringLiteral("[SMSGateway]\nSendUrl=%1\nBalanceUrl=%2\n").arg(sendUrl, balanceUrl).toUtf8());
}

}  // namespace kavrol::test
