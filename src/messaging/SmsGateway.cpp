#include "messaging/SmsGateway.h"

#include <QEventLoop>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <utility>

#include "core/Installation.h"
#include "platform/RuntimeError.h"

namespace kavrol {

namespace {

using namespace std::chrono_literals;

SmsGatewayFactory& factory() {
    static SmsGatewayFactory made;
    return made;
}

std::chrono::milliseconds& timeLimit() {
    static std::chrono::milliseconds limit = 30s;
    return limit;
}

[[noreturn]] void fail(const QString& description) {
    raiseError(kErrInvalidProcedureCall, QStringLiteral("SMSGateway"), description);
}

using Values = std::initializer_list<std::pair<QLatin1StringView, QString>>;

// The template with each "{name}" of the values replaced by its value, percent-encoded; any other text
// stays as written.
QString fill(const QString& pattern, Values values) {
    QString out;
    out.reserve(pattern.size());
    for (qsizetype i = 0; i < pattern.size();) {
        bool replaced = false;
        if (pattern[i] == QLatin1Char('{')) {
            for (const auto& [name, value] : values) {
                const qsizetype end = i + 1 + name.size();
                if (end < pattern.size() && pattern[end] == QLatin1Char('}') &&
                    QStringView(pattern).mid(i + 1, name.size()) == name) {
                    out += QString::fromLatin1(QUrl::toPercentEncoding(value));
                    i = end + 1;
                    replaced = true;
                    break;
                }
            }
        }
        if (!replaced) out += pattern[i++];
    }
    return out;
}

class HttpSmsGateway final : public SmsGateway {
  public:
    void SetUserName(const QString& userName) override { user_ = userName; }
    void SetPassword(const QString& password) override { password_ = password; }

    QString SendSMS(const QString& number, const QString& message, const QString& senderId) override {
        return ask(QStringLiteral("SendUrl"), {{QLatin1StringView("user"), user_},
                                               {QLatin1StringView("password"), password_},
                                               {QLatin1StringView("sender"), senderId},
                                               {QLatin1StringView("number"), number},
                                               {QLatin1StringView("message"), message}});
    }

    QString GetBalance() override {
        return ask(QStringLiteral("BalanceUrl"), {{QLatin1StringView("user"), user_},
                                                  {QLatin1StringView("password"), password_},
                                                  {QLatin1StringView("sender"), QString()},
                                                  {QLatin1StringView("number"), QString()},
                                                  {QLatin1StringView("message"), QString()}});
    }

  private:
    // Asks the provider at the address the setting gives and hands back its answer. The address carries the
    // credentials, so no message names more of it than its host.
    QString ask(const QString& setting, Values values) {
        const QString pattern = installationSetting(QStringLiteral("SMSGateway/") + setting);
        if (pattern.trimmed().isEmpty())
            fail(QStringLiteral("The SMS gateway has no %1 in Kavrol.ini [SMSGateway]").arg(setting));
        const QUrl url = QUrl::fromEncoded(fill(pattern.trimmed(), values).toUtf8(), QUrl::TolerantMode);
        const QString scheme = url.scheme().toLower();
        if (!url.isValid() || url.host().isEmpty() ||
            (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
            fail(QStringLiteral("The SMS gateway's %1 in Kavrol.ini [SMSGateway] is no http or https address")
                     .arg(setting));
        const QString host = url.host();

        QNetworkRequest request(url);
        request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Kavrol"));
        std::unique_ptr<QNetworkReply> reply(manager_.get(request));
        QEventLoop loop;
        QTimer timer;
        timer.setSingleShot(true);
        bool timedOut = false;
        QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
        QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
            timedOut = true;
            loop.quit();
        });
        timer.start(timeLimit());
        // No key or click of the waiting screen runs meanwhile.
        if (!reply->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);
        timer.stop();
        if (timedOut && !reply->isFinished()) {
            QObject::disconnect(reply.get(), nullptr, &loop, nullptr);
            reply->abort();
            fail(QStringLiteral("The SMS gateway at %1 did not answer within %2 seconds")
                     .arg(host)
                     .arg(double(timeLimit().count()) / 1000.0));
        }
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (status.isValid() && (status.toInt() < 200 || status.toInt() > 299))
            fail(QStringLiteral("The SMS gateway at %1 answered with HTTP status %2").arg(host).arg(status.toInt()));
        if (reply->error() != QNetworkReply::NoError) {
            // Qt's own error text carries the whole address: only the error's name is told.
            const char* name = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply->error());
            fail(QStringLiteral("The SMS gateway at %1 could not be reached (%2)")
                     .arg(host, name ? QString::fromLatin1(name) : QString::number(reply->error())));
        }
        if (!status.isValid()) fail(QStringLiteral("The SMS gateway at %1 gave no HTTP answer").arg(host));
        return QString::fromUtf8(reply->readAll());
    }

    QNetworkAccessManager manager_;
    QString user_;
    QString password_;
};

}  // namespace

std::unique_ptr<SmsGateway> newSmsGateway() {
    if (factory()) return factory()();
    return std::make_unique<HttpSmsGateway>();
}

SmsGatewayFactory setSmsGatewayFactory(SmsGatewayFactory made) {
    SmsGatewayFactory previous = std::move(factory());
    factory() = std::move(made);
    return previous;
}

std::chrono::milliseconds setSmsGatewayTimeLimit(std::chrono::milliseconds limit) {
    return std::exchange(timeLimit(), limit);
}

}  // namespace kavrol
