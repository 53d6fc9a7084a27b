#include "platform/WorkbookReader.h"

#include <zip.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QUrl>
#include <QXmlStreamReader>
#include <cmath>

#include "platform/RuntimeError.h"
#include "platform/Spreadsheet.h"

namespace kavrol {

namespace {

const QString kSource = QStringLiteral("WorkbookReader");
constexpr long kErrBadFormat = 321;  // not a workbook, or one that cannot be read
constexpr int kMaxRows = 1048576;
constexpr int kMaxCols = 16384;

[[noreturn]] void refuse(const QString& what) { raiseError(kErrBadFormat, kSource, what); }

struct Relation {
    QString type;  // the last part of the relation's type: "worksheet", "sharedStrings", ...
    QString target;
};

QString attribute(const QXmlStreamReader& xml, QLatin1StringView name) {
    return xml.attributes().value(name).toString();
}

// The package name of a relation's target, seen from the folder of the part that holds the relation.
QString resolve(const QString& folder, const QString& target) {
    const QString decoded = QUrl::fromPercentEncoding(target.toUtf8());
    if (decoded.startsWith(QLatin1Char('/'))) return QDir::cleanPath(decoded.mid(1));
    return QDir::cleanPath(folder.isEmpty() ? decoded : folder + QLatin1Char('/') + decoded);
}

// The relations of a part ("xl/workbook.xml" -> "xl/_rels/workbook.xml.rels"), by their ids.
QHash<QString, Relation> relations(const QByteArray& rels, const QString& folder) {
    QHash<QString, Relation> found;
    QXmlStreamReader xml(rels);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() || xml.name() != QLatin1StringView("Relationship")) continue;
        const QString type = attribute(xml, QLatin1StringView("Type"));
        found.insert(attribute(xml, QLatin1StringView("Id")),
                     {type.mid(type.lastIndexOf(QLatin1Char('/')) + 1),
                      resolve(folder, attribute(xml, QLatin1StringView("Target")))});
    }
    return found;
}

// The text of a string item (<si> or <is>): its own text, or its runs' texts one after the other; the
// phonetic hints are no part of it.
QString stringItem(QXmlStreamReader& xml) {
    QString text;
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1StringView("t")) {
            text += xml.readElementText();
        } else if (xml.name() == QLatin1StringView("r")) {
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1StringView("t"))
                    text += xml.readElementText();
                else
                    xml.skipCurrentElement();
            }
        } else {
            xml.skipCurrentElement();
        }
    }
    return text;
}

QString numberText(double value) {
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15)
        return QString::number(static_cast<qint64>(value));
    return QString::number(value, 'g', 15);
}

// Splits a cell reference ("AB12") into its column and row; 0 for a part that is missing.
void splitReference(const QString& ref, int& col, int& row) {
    qsizetype letters = 0;
    while (letters < ref.size() && ref[letters].isLetter()) ++letters;
    col = columnNumber(ref.left(letters));
    row = ref.mid(letters).toInt();
}

}  // namespace

class WorkbookReader::Package {
  public:
    explicit Package(const QString& fileName) {
        if (!QFileInfo(fileName).isFile())
            raiseError(kErrFileNotFound, kSource, QStringLiteral("File not found: ") + fileName);
        int error = 0;
        zip_ = zip_open(QFile::encodeName(fileName).constData(), ZIP_RDONLY, &error);
        if (!zip_) {
            zip_error_t reason;
            zip_error_init_with_code(&reason, error);
            const QString why = QString::fromUtf8(zip_error_strerror(&reason));
            zip_error_fini(&reason);
            refuse(QStringLiteral("Not a workbook (%1): %2").arg(why, fileName));
        }
    }
    ~Package() { zip_discard(zip_); }
    Package(const Package&) = delete;
    Package& operator=(const Package&) = delete;

    QByteArray read(const QString& name) const {
        // Part names are compared without regard to case.
        const zip_int64_t index = zip_name_locate(zip_, name.toUtf8().constData(), ZIP_FL_NOCASE);
        if (index < 0) return {};
        zip_file_t* file = zip_fopen_index(zip_, zip_uint64_t(index), 0);
        if (!file) refuse(QStringLiteral("The part %1 cannot be read").arg(name));
        QByteArray data;
        char buffer[65536];
        zip_int64_t got = 0;
        while ((got = zip_fread(file, buffer, sizeof buffer)) > 0) data.append(buffer, qsizetype(got));
        zip_fclose(file);
        if (got < 0) refuse(QStringLiteral("The part %1 cannot be read").arg(name));
        return data;
    }

  private:
    zip_t* zip_ = nullptr;
};

WorkbookReader::WorkbookReader(const QString& fileName) : package_(std::make_unique<Package>(fileName)) {
    QString workbook = QStringLiteral("xl/workbook.xml");
    for (const Relation& r : relations(part(QStringLiteral("_rels/.rels")), QString()))
        if (r.type == QLatin1StringView("officeDocument")) workbook = r.target;
    const QByteArray book = part(workbook);
    if (book.isEmpty()) refuse(QStringLiteral("No workbook in ") + fileName);

    const QFileInfo at(workbook);
    const QString folder = at.path() == QLatin1StringView(".") ? QString() : at.path();
    const QString rels = (folder.isEmpty() ? QString() : folder + QLatin1Char('/')) + QStringLiteral("_rels/") +
                         at.fileName() + QStringLiteral(".rels");
    const QHash<QString, Relation> links = relations(part(rels), folder);

    QXmlStreamReader xml(book);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() || xml.name() != QLatin1StringView("sheet")) continue;
        QString id;
        for (const QXmlStreamAttribute& a : xml.attributes())
            if (a.name() == QLatin1StringView("id") && !a.namespaceUri().isEmpty()) id = a.value().toString();
        sheetNames_ << attribute(xml, QLatin1StringView("name"));
        if (links.isEmpty()) {
            // A package without the workbook's relations: the parts as writers name them.
            sheetParts_ << QStringLiteral("xl/worksheets/sheet%1.xml").arg(sheetNames_.size());
        } else {
            const Relation r = links.value(id);
            sheetParts_ << (r.type == QLatin1StringView("worksheet") ? r.target : QString());
        }
    }
    if (xml.hasError()) refuse(QStringLiteral("The workbook cannot be read: ") + xml.errorString());

    QString strings = QStringLiteral("xl/sharedStrings.xml");
    for (const Relation& r : links)
        if (r.type == QLatin1StringView("sharedStrings")) strings = r.target;
    QXmlStreamReader sst(part(strings));
    if (sst.readNextStartElement()) {
        while (sst.readNextStartElement()) {
            if (sst.name() == QLatin1StringView("si"))
                sharedStrings_ << stringItem(sst);
            else
                sst.skipCurrentElement();
        }
    }
    if (sst.hasError() && sst.error() != QXmlStreamReader::PrematureEndOfDocumentError)
        refuse(QStringLiteral("The shared strings cannot be read: ") + sst.errorString());
}

WorkbookReader::~WorkbookReader() = default;

int WorkbookReader::sheetIndex(const QString& name) const {
    const int exact = int(sheetNames_.indexOf(name));
    if (exact >= 0) return exact;
    for (int i = 0; i < sheetNames_.size(); ++i)
        if (sheetNames_[i].compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

QByteArray WorkbookReader::part(const QString& name) const { return package_->read(name); }

QVector<SheetCell> WorkbookReader::column(const QString& sheet, int col, int firstRow, int lastRow) const {
    if (firstRow > lastRow) std::swap(firstRow, lastRow);
    if (col < 1 || col > kMaxCols || firstRow < 1 || lastRow > kMaxRows)
        refuse(QStringLiteral("No such cells: column %1, rows %2 to %3").arg(col).arg(firstRow).arg(lastRow));
    const int index = sheetIndex(sheet);
    if (index < 0) refuse(QStringLiteral("The workbook has no worksheet ") + sheet);
    const QByteArray data = sheetParts_[index].isEmpty() ? QByteArray() : part(sheetParts_[index]);
    if (data.isEmpty()) refuse(QStringLiteral("The worksheet %1 cannot be read").arg(sheet));

    QVector<SheetCell> cells;
    QXmlStreamReader xml(data);
    // Rows and cells may leave out their references; they then follow the one before.
    int row = 0, at = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1StringView("row")) {
            const QString r = attribute(xml, QLatin1StringView("r"));
            row = r.isEmpty() ? row + 1 : r.toInt();
            at = 0;
            if (row > lastRow) break;
            continue;
        }
        if (xml.name() != QLatin1StringView("c")) continue;
        int cellCol = at + 1, cellRow = row;
        const QString ref = attribute(xml, QLatin1StringView("r"));
        if (!ref.isEmpty()) {
            int refCol = 0, refRow = 0;
            splitReference(ref, refCol, refRow);
            if (refCol > 0) cellCol = refCol;
            if (refRow > 0) cellRow = refRow;
        }
        at = cellCol;
        if (cellCol != col || cellRow < firstRow || cellRow > lastRow) {
            xml.skipCurrentElement();
            continue;
        }
        const QString type = attribute(xml, QLatin1StringView("t"));
        QString value, inlineText;
        bool hasValue = false;
        while (xml.readNextStartElement()) {
            if (xml.name() == QLatin1StringView("v")) {
                value = xml.readElementText();
                hasValue = true;
            } else if (xml.name() == QLatin1StringView("is")) {
                inlineText = stringItem(xml);
                hasValue = true;
            } else {
                xml.skipCurrentElement();
            }
        }
        if (!hasValue) continue;
        SheetCell cell;
        cell.row = cellRow;
        if (type.isEmpty() || type == QLatin1StringView("n")) {
            bool ok = false;
            cell.number = value.trimmed().toDouble(&ok);
            if (!ok) refuse(QStringLiteral("Cell %1 of %2 holds no number").arg(ref, sheet));
            cell.isNumber = true;
            cell.text = numberText(cell.number);
        } else if (type == QLatin1StringView("s")) {
            bool ok = false;
            const int item = value.trimmed().toInt(&ok);
            if (!ok || item < 0 || item >= sharedStrings_.size())
                refuse(QStringLiteral("Cell %1 of %2 names no shared string").arg(ref, sheet));
            cell.text = sharedStrings_[item];
        } else if (type == QLatin1StringView("inlineStr")) {
            cell.text = inlineText;
        } else if (type == QLatin1StringView("b")) {
            cell.text = value.trimmed() == QLatin1StringView("1") ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
        } else {
            cell.text = value;  // a formula's text, an error value or a date as written
        }
        if (!cell.text.isEmpty()) cells << cell;
    }
    if (xml.hasError()) refuse(QStringLiteral("The worksheet %1 cannot be read: %2").arg(sheet, xml.errorString()));
    return cells;
}

}  // namespace kavrol
