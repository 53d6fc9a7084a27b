#include "support/XlsxReader.h"

#include <zlib.h>

#include <QFile>
#include <QHash>
#include <QXmlStreamReader>
#include <QtEndian>

namespace kavrol::test {

namespace {

// The members of a zip archive, unpacked.
class ZipArchive {
  public:
    explicit ZipArchive(const QString& fileName) {
        QFile f(fileName);
        if (!f.open(QIODevice::ReadOnly)) return;
        data_ = f.readAll();
        // The end-of-directory record: its signature, searched from the end.
        qsizetype end = data_.size() - 22;
        while (end >= 0 && u32(end) != 0x06054b50) --end;
        if (end < 0) return;
        const int count = u16(end + 10);
        qsizetype p = u32(end + 16);
        for (int i = 0; i < count && u32(p) == 0x02014b50; ++i) {
            Member m;
            m.method = u16(p + 10);
            m.packedSize = u32(p + 20);
            m.size = u32(p + 24);
            const int nameLen = u16(p + 28), extraLen = u16(p + 30), commentLen = u16(p + 32);
            m.localHeader = u32(p + 42);
            members_.insert(QString::fromUtf8(data_.mid(p + 46, nameLen)), m);
            p += 46 + nameLen + extraLen + commentLen;
        }
        ok_ = !members_.isEmpty();
    }
    bool ok() const { return ok_; }

    QByteArray read(const QString& name) const {
        auto it = members_.find(name);
        if (it == members_.end() || u32(it->localHeader) != 0x04034b50) return {};
        const qsizetype start = it->localHeader + 30 + u16(it->localHeader + 26) + u16(it->localHeader + 28);
        const QByteArray packed = data_.mid(start, it->packedSize);
        if (it->method == 0) return packed;
        if (it->method != 8) return {};
        QByteArray out(it->size, Qt::Uninitialized);
        z_stream z{};
        if (inflateInit2(&z, -MAX_WBITS) != Z_OK) return {};
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.constData()));
        z.avail_in = uInt(packed.size());
        z.next_out = reinterpret_cast<Bytef*>(out.data());
        z.avail_out = uInt(out.size());
        const int rc = inflate(&z, Z_FINISH);
        inflateEnd(&z);
        return rc == Z_STREAM_END ? out : QByteArray();
    }

  private:
    struct Member {
        int method = 0;
        quint32 packedSize = 0, size = 0, localHeader = 0;
    };
    quint32 u32(qsizetype at) const {
        return at >= 0 && at + 4 <= data_.size() ? qFromLittleEndian<quint32>(data_.constData() + at) : 0;
    }
    quint16 u16(qsizetype at) const {
        return at >= 0 && at + 2 <= data_.size() ? qFromLittleEndian<quint16>(data_.constData() + at) : 0;
    }
    QByteArray data_;
    QHash<QString, Member> members_;
    bool ok_ = false;
};

QByteArray entry(const ZipArchive& zip, const QString& name) { return zip.read(name); }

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
    const ZipArchive zip(fileName);
    if (!zip.ok()) return;

    // Sheets in workbook order; the writer names their parts sheet1.xml, sheet2.xml, ...
    {
        QXmlStreamReader xml(entry(zip, "xl/workbook.xml"));
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("sheet")) {
                sheetNames_ << attr(xml, "name");
                hidden_ << (attr(xml, "state") == "hidden");
            }
        }
    }
    {
        QXmlStreamReader xml(entry(zip, "xl/sharedStrings.xml"));
        QString current;
        bool inSi = false;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("si")) {
                inSi = true;
                current.clear();
            } else if (xml.isStartElement() && xml.name() == QLatin1String("t") && inSi) {
                current += xml.readElementText();
            } else if (xml.isEndElement() && xml.name() == QLatin1String("si")) {
                sharedStrings_ << current;
                inSi = false;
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
        QXmlStreamReader xml(entry(zip, "xl/styles.xml"));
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
        QXmlStreamReader xml(entry(zip, QStringLiteral("xl/worksheets/sheet%1.xml").arg(i + 1)));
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
