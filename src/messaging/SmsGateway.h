#pragma once
// The SMS gateway client: one provider reached over HTTP or HTTPS. What the provider is asked comes from the
// installation settings (Kavrol.ini [SMSGateway] SendUrl and BalanceUrl). Each action takes a fresh client;
// a call waits on the GUI thread, taking no user input meanwhile, and fails (raises) on a missing setting,
// a network error, the time limit or an HTTP status outside 200-299. The reply text is handed back unread.
// The settings are URL templates: "{user}", "{password}", "{sender}", "{number}" and "{message}" are replaced
// by their values, percent-encoded. A failure names the provider's host and the HTTP status, never the
// address's values.
#include <QString>
#include <chrono>
#include <functional>
#include <memory>

namespace kavrol {

class SmsGateway {
  public:
    virtual ~SmsGateway() = default;
    virtual void SetUserName(const QString& userName) = 0;
    virtual void SetPassword(const QString& password) = 0;
    virtual QString SendSMS(const QString& number, const QString& message, const QString& senderId) = 0;
    virtual QString GetBalance() = 0;
};

// A fresh client for one action.
std::unique_ptr<SmsGateway> newSmsGateway();

// Makes the clients newSmsGateway hands out (tests put a stand-in here); an empty factory restores the
// HTTP client. Returns the previous factory.
using SmsGatewayFactory = std::function<std::unique_ptr<SmsGateway>()>;
SmsGatewayFactory setSmsGatewayFactory(SmsGatewayFactory factory);

// How long a call of the HTTP client waits for the provider's answer (30 seconds; tests shorten it).
// Returns the previous limit.
std::chrono::milliseconds setSmsGatewayTimeLimit(std::chrono::milliseconds limit);

}  // namespace kavrol
