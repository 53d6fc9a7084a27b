#include "printing/engine/TextLines.h"

#include <optional>

#include "core/AmountInWords.h"
#include "core/Err.h"
#include "core/NumText.h"
#include "printing/engine/FieldCatalogue.h"

namespace kavrol {

namespace {

// The position (from 1) of the last blank at or before the position, 0 when there is none.
int lastBlankUpTo(const QString& text, int position) {
    for (int k = qMin(position, int(text.size())); k >= 1; --k)
        if (text.at(k - 1) == QLatin1Char(' ')) return k;
    return 0;
}

bool blankAt(const QString& text, int position) {
    return position >= 1 && position <= text.size() && text.at(position - 1) == QLatin1Char(' ');
}

bool isBillKind(const QString& kind) {
    return kind == QLatin1String("SALES") || kind == QLatin1String("DELIVERY") ||
           kind == QLatin1String("ITEM TRANSFER OUT");
}

// The line of the text: line 1 in the cell's width, line 2 after the run's last line-1 split.
QString lineOf(PrintState& run, int lineNo, int width, QString text) {
    if (lineNo == 1) return Get_TextLine(1, width, 0, text);
    if (lineNo == 2) return Get_TextLine(2, run.line1Width, width, text);
    return QString();
}

// The net amount of an order, challan or purchase order, or the amount of a receipt or payment, as text.
std::optional<QString> documentAmount(PrintState& run) {
    const QString& kind = run.docKind;
    if (kind == QLatin1String("SALESORDER")) return Get_SalesOrder(run, QStringLiteral("NetAmount"));
    if (kind == QLatin1String("DC")) return Get_DC(run, QStringLiteral("NetAmount"));
    if (kind == QLatin1String("PO")) return Get_PO(run, QStringLiteral("NetAmount"));
    if (kind == QLatin1String("RECEIPT")) return Get_Receipt(run, QStringLiteral("Amount"));
    if (kind == QLatin1String("PAYMENT")) return Get_Payment(run, QStringLiteral("Amount"));
    return std::nullopt;
}

QString inWords(const std::optional<QString>& amount) { return amount ? NtoW(Val(*amount)) : QString(); }

// The slot (1 to 10) that a "CHARGES<n>AMOUNTINWORDSLINE1" or "...LINE2" name names; 0 for none.
int wordsSlot(const QString& fieldName) {
    const QString name = fieldName.toUpper();
    for (int slot = 1; slot <= 10; ++slot)
        for (int line = 1; line <= 2; ++line)
            if (name == QStringLiteral("CHARGES%1AMOUNTINWORDSLINE%2").arg(slot).arg(line)) return slot;
    return 0;
}

}  // namespace

QString Get_TextLine(int lineNo, int& width1, int width2, QString& text) {
    return guarded("modPreFormat", "Get_TextLine", QString(), [&] {
        text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        const int n = int(text.size());
        if (lineNo == 1) {
            if (n <= width1) return text;
            if (blankAt(text, width1 + 1)) return text.left(width1);
            const int k = lastBlankUpTo(text, width1);
            // As many blanks as characters kept: the cell's alignment cuts the line to its width.
            return k > 0 ? text.left(k) + QString(k, QLatin1Char(' ')) : text.left(width1);
        }
        if (lineNo == 2) {
            if (n <= width1) return QString(qMax(width2, 0), QLatin1Char(' '));
            if (!blankAt(text, width1 + 1)) {
                const int k = lastBlankUpTo(text, width1);
                if (k > 0) width1 = k;
            }
            return text.mid(qMax(width1, 0));
        }
        return QString();
    });
}

QString Get_RupeesinWord(PrintState& run, int lineNo, int width) {
    return guarded("modPreFormat", "Get_RupeesinWord", QString(), [&] {
        std::optional<QString> amount;
        if (isBillKind(run.docKind))
            amount = Get_Sales(run, QStringLiteral("NetAmount"));
        else if (run.docKind == QLatin1String("CHEQUE PRINT"))
            amount = Get_Payment(run, QStringLiteral("Amount"));
        else
            amount = documentAmount(run);
        return lineOf(run, lineNo, width, inWords(amount));
    });
}

QString Get_CEXRupeesinWord(PrintState& run, int lineNo, int width) {
    return guarded("modPreFormat", "Get_CEXRupeesinWord", QString(), [&] {
        QString words;
        if (isBillKind(run.docKind))
            words = NtoW(Val(Get_Sales(run, QStringLiteral("SalesTax01"))) +
                         Val(Get_Sales(run, QStringLiteral("SalesTax02"))) +
                         Val(Get_Sales(run, QStringLiteral("SalesTax03"))));
        return lineOf(run, lineNo, width, words);
    });
}

QString Get_AmountinWords(PrintState& run, const QString& fieldName, int lineNo, int width) {
    return guarded("modPreFormat", "Get_AmountinWords", QString(), [&] {
        const int slot = wordsSlot(fieldName);
        std::optional<QString> amount;
        if (slot > 0 && isBillKind(run.docKind))
            amount = Get_Sales(run, slot <= 7
                                        ? QStringLiteral("SalesTax%1").arg(slot, 2, 10, QLatin1Char('0'))
                                        : QStringLiteral("SalesOtherCharges%1").arg(slot - 7, 2, 10, QLatin1Char('0')));
        else if (slot > 0)
            amount = documentAmount(run);
        return lineOf(run, lineNo, width, inWords(amount));
    });
}

QString Get_PaymentTerms(PrintState& run, int lineNo, int width) {
    return guarded("modPreFormat", "Get_PaymentTerms", QString(),
                   [&] { return lineOf(run, lineNo, width, Get_Sales(run, QStringLiteral("PaymentTerms"))); });
}

QString Get_Narration(PrintState& run, int lineNo, int width) {
    return guarded("modPreFormat", "Get_Narration", QString(), [&] {
        const bool payment = run.docKind == QLatin1String("PAYMENT") || run.docKind == QLatin1String("CHEQUE PRINT");
        const QString column = QStringLiteral("Narration");
        return lineOf(run, lineNo, width, payment ? Get_Payment(run, column) : Get_Receipt(run, column));
    });
}

}  // namespace kavrol
