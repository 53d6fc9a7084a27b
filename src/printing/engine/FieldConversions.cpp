#include <QRegularExpression>

#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "printing/engine/FieldResolvers.h"

namespace kavrol::fields {

double number(const QString& text) { return Field(QString(), text.isEmpty() ? QVariant() : QVariant(text)).toDouble(); }

int wholeNumber(const QString& text) { return Field(QString(), text.isEmpty() ? QVariant() : QVariant(text)).toInt(); }

int lenientCode(const QString& text) { return int(Val(text)); }

QString amount(const QString& text) { return text.isEmpty() ? QString() : amount(number(text)); }

QString amount(double value) { return Format(value, QStringLiteral("0.00")); }

QString plain(double value) { return Field(QString(), value).text(); }

namespace {

// A date as the data file hands it back: yyyy-MM-dd, with a time of day after a blank or a "T".
QDateTime parsedDateTime(const QString& stored) {
    static const QRegularExpression form(
        QStringLiteral("^(\\d{4}-\\d{2}-\\d{2})(?:[T ](\\d{2}:\\d{2}(?::\\d{2})?)(?:\\.\\d+)?)?$"));
    const QRegularExpressionMatch m = form.match(stored.trimmed());
    if (!m.hasMatch()) return QDateTime();
    const QDate date = QDate::fromString(m.captured(1), Qt::ISODate);
    QTime time(0, 0);
    if (!m.captured(2).isEmpty())
        time = QTime::fromString(m.captured(2), m.captured(2).size() == 5 ? "HH:mm" : "HH:mm:ss");
    if (!date.isValid() || !time.isValid()) return QDateTime();
    return QDateTime(date, time);
}

}  // namespace

QString dateText(const QString& stored) {
    const QDateTime when = parsedDateTime(stored);
    if (!when.isValid()) return stored;
    const QString date = when.date().toString(QStringLiteral("dd/MM/yyyy"));
    return when.time() == QTime(0, 0) ? date : date + when.time().toString(QStringLiteral(" HH:mm:ss"));
}

QDateTime storedDateTime(const QString& stored) {
    const QDateTime when = parsedDateTime(stored);
    if (!when.isValid()) raiseError(kErrTypeMismatch, QStringLiteral("Kavrol"), QStringLiteral("Type mismatch"));
    return when;
}

QString dateIn(const QString& stored, const QString& pattern) {
    const QDateTime when = parsedDateTime(stored);
    return when.isValid() ? when.toString(pattern) : stored;
}

bool kindIs(const FieldCall& call, const char* kind) { return call.run.docKind == QLatin1String(kind); }

bool saleOrDelivery(const FieldCall& call) { return kindIs(call, "SALES") || kindIs(call, "DELIVERY"); }

void twoLines(FieldCall& call, int lineNo, const std::function<QString(PrintState&, int, int)>& line) {
    if (!call.lastPage) return;
    if (call.width == 0) {
        call.text = call.name;
        return;
    }
    call.text = line(call.run, lineNo, call.width);
    if (lineNo == 1) call.run.line1Width = call.width;
}

}  // namespace kavrol::fields
