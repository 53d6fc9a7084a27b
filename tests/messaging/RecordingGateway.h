#pragma once
// Stands in for the SMS gateway client: records every client made, what it was given and each message
// handed over; a send can be made to fail as the HTTP client fails (it raises).
#include <QString>
#include <vector>

#include "messaging/SmsGateway.h"
#include "platform/RuntimeError.h"

namespace kavrol::test {

struct SentSms {
    QString user, password, number, message, sender;
};

struct GatewayRecord {
    int made = 0;
    int failAtSend = 0;  // the send (counted from 1 over the test) that fails; 0: none
    std::vector<SentSms> sent;
};

class RecordingGateway : public SmsGateway {
  public:
    explicit RecordingGateway(GatewayRecord& record) : record_(record) { ++record_.made; }
    void SetUserName(const QString& userName) override { user_ = userName; }
    void SetPassword(const QString& password) override { password_ = password; }
    QString SendSMS(const QString& number, const QString& message, const QString& senderId) override {
        if (record_.failAtSend == int(record_.sent.size()) + 1)
            raiseError(kErrInvalidProcedureCall, QStringLiteral("SmsGateway"),
                       QStringLiteral("The SMS gateway 127.0.0.1 answered HTTP 500"));
        record_.sent.push_back({user_, password_, number, message, senderId});
        return QStringLiteral("Message accepted");
    }
    QString GetBalance() override { return QStringLiteral("Balance 100"); }

  private:
    GatewayRecord& record_;
    QString user_, password_;
};

// Puts the recording client in place of the real one while it lives.
class RecordedGateway {
  public:
    RecordedGateway() {
        previous_ = setSmsGatewayFactory([this] { return std::make_unique<RecordingGateway>(record); });
    }
    ~RecordedGateway() { setSmsGatewayFactory(std::move(previous_)); }
    RecordedGateway(const RecordedGateway&) = delete;
    RecordedGateway& operator=(const RecordedGateway&) = delete;

    GatewayRecord record;

  private:
    SmsGatewayFactory previous_;
};

}  // namespace kavrol::test
