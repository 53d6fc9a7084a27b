#include "support/XlsxReader.h"

#include <QXmlStreamReader>
#include <memory>

#include "platform/RuntimeError.h"
#include "platform/WorkbookReader.h"

namespace kavrol::test {

namespace {

QString attr(const QXmlStreamReader& xml, const char* name) {
    return xml.attributes().value(QLatin1String(name)).toString();
}

const QMap<int, QString>& builtInFormats() {
    static const QMap<int, QString> formats = {{0, "General"},  {1, "0"},  {2, "0.00"},   {3, "#,##0"},
                                               {4, "#,##0.00"}, {9, "0%"}, {10, "0.00%"}, {14, "m/d/yyyy"}};
    return formats;
}

}  // namespace

XlsxReader::XlsxReader(const QString& fileName) {
    std::unique_ptr<WorkbookReader> book;
    try {
        book = std::make_unique<WorkbookReader>(fileName);
    } catch (const RuntimeError&) {
        return;
    }
    sharedStrings_ = book->sharedStrings();
    // Sheets in workbook order.
    {
        QXmlStreamReader xml(book->part("xl/workbook.xml"));
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("sheet")) {
                sheetNames_ << attr(xml, "name");
                hidden_ << (attr(xml, "state") == "hidden");
            }
        }
    }
    {
        struct Font {
            QString name, color;
            double size = 0;
            bool bold = false;
        };
        QVector<Font> fonts;
        QVector<QString> fills;
        QVector<std::array<QString, 4>> borders;
        QMap<int, QString> numFmts = builtInFormats();
        QXmlStreamReader xml(book->part("xl/styles.xml"));
        QString section;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isEndElement()) {
                if (xml.name() == section) section.clear();
                continue;
            }
            if (!xml.isStartElement()) continue;
            const QString n = xml.name().toString();
            if (n == "numFmt")
                numFmts[attr(xml, "numFmtId").toInt()] = attr(xml, "formatCode");
            else if (n == "fonts" || n == "fills" || n == "borders" || n == "cellXfs" || n == "cellStyleXfs")
                section = n;
            else if (section == "fonts" && n == "font")
                fonts.push_back({});
            else if (section == "fonts" && n == "b")
                fonts.back().bold = true;
            else if (section == "fonts" && n == "sz")
                fonts.back().size = attr(xml, "val").toDouble();
            else if (section == "fonts" && n == "name")
                fonts.back().name = attr(xml, "val");
            else if (section == "fonts" && n == "color")
                fonts.back().color = attr(xml, "rgb");
            else if (section == "fills" && n == "fill")
                fills.push_back({});
            else if (section == "fills" && n == "fgColor")
                fills.back() = attr(xml, "rgb");
            else if (section == "borders" && n == "border")
                borders.push_back({});
            else if (section == "borders" && (n == "left" || n == "right" || n == "top" || n == "bottom")) {
                const int i = n == "left" ? 0 : n == "right" ? 1 : n == "top" ? 2 : 3;
                borders.back()[i] = attr(xml, "style");
            } else if (section == "cellXfs" && n == "xf") {
                XlsxStyle s;
                const Font f = fonts.value(attr(xml, "fontId").toInt());
                s.fontName = f.name;
                s.fontSize = f.size;
                s.bold = f.bold;
                s.fontColor = f.color;
                s.fillColor = fills.value(attr(xml, "fillId").toInt());
                s.numberFormat = numFmts.value(attr(xml, "numFmtId").toInt(), "?");
                const auto b = borders.value(attr(xml, "borderId").toInt());
                for (int i = 0; i < 4; ++i) s.border[i] = b[i];
                styles_.push_back(s);
            } else if (section == "cellXfs" && n == "alignment") {
                styles_.back().hAlign = attr(xml, "horizontal");
            }
        }
    }
    for (int i = 0; i < sheetNames_.size(); ++i) {
        Sheet sheet;
        bool isProtected = false;
        QXmlStreamReader xml(book->part(book->sheetPart(i)));
        QString ref;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement()) continue;
            const QString n = xml.name().toString();
            if (n == "c") {
                ref = attr(xml, "r");
                sheet.cells[ref] = {attr(xml, "t"), QString(), attr(xml, "s").toInt()};
            } else if (n == "v") {
                sheet.cells[ref].value = xml.readElementText();
            } else if (n == "mergeCell") {
                sheet.merges << attr(xml, "ref");
            } else if (n == "col") {
                sheet.cols.push_back(
                    {attr(xml, "min").toInt(), attr(xml, "max").toInt(), attr(xml, "width").toDouble()});
            } else if (n == "row" && !attr(xml, "ht").isEmpty()) {
                sheet.rowHeights[attr(xml, "r").toInt()] = attr(xml, "ht").toDouble();
            } else if (n == "sheetProtection") {
                isProtected = true;
            }
        }
        sheets_ << sheet;
        protected_ << isProtected;
    }
    open_ = !sheetNames_.isEmpty();
}

QString XlsxReader::value(const QString& ref, int sheet) const {
    const Cell c = sheets_.value(sheet).cells.value(ref);
    if (c.type == "s") return sharedStrings_.value(c.value.toInt());
    return c.value;
}

bool XlsxReader::isNumber(const QString& ref, int sheet) const {
    const auto& cells = sheets_.value(sheet).cells;
    auto it = cells.find(ref);
    return it != cells.end() && (it->type.isEmpty() || it->type == "n") && !it->value.isEmpty();
}

bool XlsxReader::hasCell(const QString& ref, int sheet) const { return sheets_.value(sheet).cells.contains(ref); }

XlsxStyle XlsxReader::style(const QString& ref, int sheet) const {
    return styles_.value(sheets_.value(sheet).cells.value(ref).style);
}

double XlsxReader::columnWidth(int col, int sheet) const {
    for (const auto& [min, max, width] : sheets_.value(sheet).cols)
        if (col >= min && col <= max) return width;
    return 0;
}

}  // namespace kavrol::test
