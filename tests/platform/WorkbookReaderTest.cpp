#include <gtest/gtest.h>
#include <zip.h>

#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include "platform/RuntimeError.h"
#include "platform/Spreadsheet.h"
#include "platform/WorkbookReader.h"

namespace kavrol {
namespace {

// Writes a package of the given parts, as another spreadsheet program would.
void writePackage(const QString& fileName, const QMap<QString, QByteArray>& parts) {
    int error = 0;
    zip_t* zip = zip_open(QFile::encodeName(fileName).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(zip, nullptr);
    for (auto it = parts.begin(); it != parts.end(); ++it) {
        // The source takes the bytes as they are when the archive is closed; the map outlives that.
        zip_source_t* source = zip_source_buffer(zip, it.value().constData(), zip_uint64_t(it.value().size()), 0);
        ASSERT_GE(zip_file_add(zip, it.key().toUtf8().constData(), source, ZIP_FL_ENC_UTF_8), 0);
    }
    ASSERT_EQ(zip_close(zip), 0);
}

const QByteArray kRootRels =
    R"(<?xml version="1.0" encoding="UTF-8"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="book/main.xml"/>
</Relationships>)";

// The workbook lies in a folder of its own, its sheets in another order than their parts' names.
const QByteArray kWorkbook =
    R"(<?xml version="1.0" encoding="UTF-8"?>
<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">
<sheets><sheet name="Numbers" sheetId="1" r:id="rId7"/><sheet name="Other" sheetId="2" r:id="rId3"/></sheets>
</workbook>)";

const QByteArray kWorkbookRels =
    R"(<?xml version="1.0" encoding="UTF-8"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="sheets/first.xml"/>
<Relationship Id="rId7" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="/book/sheets/second.xml"/>
<Relationship Id="rId9" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="strings.xml"/>
</Relationships>)";

// A plain item, a rich one in two runs with a phonetic hint, and one with blanks kept.
const QByteArray kStrings =
    R"(<?xml version="1.0" encoding="UTF-8"?>
<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" count="3" uniqueCount="3">
<si><t>9876500001</t></si>
<si><r><rPr><b/></rPr><t>98765</t></r><r><t>00002</t></r><rPh sb="0" eb="1"><t>x</t></rPh></si>
<si><t xml:space="preserve"> 98765 00003 </t></si>
</sst>)";

const QByteArray kNumbers =
    R"(<?xml version="1.0" encoding="UTF-8"?>
<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>
<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>2</v></c></row>
<row r="2"><c r="B2"><v>9876543210</v></c></row>
<row r="3"><c r="B3" t="s"><v>1</v></c></row>
<row r="4"><c r="B4" s="1"/></row>
<row r="5"><c r="B5"><v>9.87654321E9</v></c></row>
<row r="6"><c r="B6" t="inlineStr"><is><t>9876500004</t></is></c></row>
<row r="7"><c r="B7"><v>12.5</v></c></row>
<row r="9"><c r="B9" t="inlineStr"><is><r><t>98765</t></r><r><t>00005</t></r></is></c></row>
<row r="10"><c r="B10" t="b"><v>1</v></c></row>
<row r="11"><c r="B11" t="str"><f>A1</f><v>9876500001</v></c></row>
<row><c/><c><v>7</v></c></row>
<row r="20"><c r="B20"><v>99</v></c></row>
</sheetData></worksheet>)";

const QByteArray kOther =
    R"(<?xml version="1.0" encoding="UTF-8"?>
<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>
<row r="1"><c r="A1"><v>1</v></c></row></sheetData></worksheet>)";

class WorkbookReaderTest : public ::testing::Test {
  protected:
    QString path(const QString& name) const { return dir.path() + "/" + name; }
    QString package() {
        const QString file = path("book.xlsx");
        writePackage(file, {{"_rels/.rels", kRootRels},
                            {"book/main.xml", kWorkbook},
                            {"book/_rels/main.xml.rels", kWorkbookRels},
                            {"book/strings.xml", kStrings},
                            {"book/sheets/first.xml", kOther},
                            {"book/sheets/second.xml", kNumbers}});
        return file;
    }
    QTemporaryDir dir;
};

QStringList texts(const QVector<SheetCell>& cells) {
    QStringList out;
    for (const SheetCell& c : cells) out << QString::number(c.row) + (c.isNumber ? ":#" : ":") + c.text;
    return out;
}

TEST_F(WorkbookReaderTest, ReadsAColumnOfStringsAndNumbersThroughTheRelations) {
    const WorkbookReader book(package());
    EXPECT_EQ(book.sheetNames(), QStringList({"Numbers", "Other"}));
    EXPECT_EQ(book.sheetPart(0), "book/sheets/second.xml");
    EXPECT_EQ(book.sheetIndex("NUMBERS"), 0);
    EXPECT_EQ(book.sheetIndex("Numbers "), -1);
    EXPECT_EQ(book.sharedStrings().size(), 3);

    // Empty cells are left out; whole numbers read as their digits, written either way.
    EXPECT_EQ(texts(book.column("numbers", 2, 1, 20)),
              QStringList({"1: 98765 00003 ", "2:#9876543210", "3:9876500002", "5:#9876543210", "6:9876500004",
                           "7:#12.5", "9:9876500005", "10:TRUE", "11:9876500001", "12:#7", "20:#99"}));
    // A block of rows, given either way round; a column of its own.
    EXPECT_EQ(texts(book.column("Numbers", 2, 6, 2)),
              QStringList({"2:#9876543210", "3:9876500002", "5:#9876543210", "6:9876500004"}));
    EXPECT_EQ(texts(book.column("Numbers", 1, 1, 100)), QStringList({"1:9876500001"}));
    EXPECT_EQ(texts(book.column("Other", 1, 1, 1)), QStringList({"1:#1"}));
    EXPECT_TRUE(book.column("Numbers", 3, 1, 100).isEmpty());
}

TEST_F(WorkbookReaderTest, RefusesWhatItCannotRead) {
    const WorkbookReader book(package());
    EXPECT_THROW(book.column("Sheet1", 1, 1, 10), RuntimeError) << "no such worksheet";
    EXPECT_THROW(book.column("Numbers", 0, 1, 10), RuntimeError);
    EXPECT_THROW(book.column("Numbers", 16385, 1, 10), RuntimeError);
    EXPECT_THROW(book.column("Numbers", 1, 0, 10), RuntimeError);
    EXPECT_THROW(book.column("Numbers", 1, 1, 1048577), RuntimeError);

    // An old binary workbook, a text file, a missing file, a zip without a workbook.
    QFile xls(path("old.xls"));
    ASSERT_TRUE(xls.open(QIODevice::WriteOnly));
    xls.write(QByteArray::fromHex("d0cf11e0a1b11ae1") + QByteArray(504, '\0'));
    xls.close();
    QFile text(path("numbers.xlsx"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("9876543210\n");
    text.close();
    writePackage(path("empty.xlsx"), {{"readme.txt", "nothing"}});
    for (const char* name : {"old.xls", "numbers.xlsx", "missing.xlsx", "empty.xlsx"})
        EXPECT_THROW(WorkbookReader{path(name)}, RuntimeError) << name;

    // A worksheet whose part is broken.
    QByteArray broken = kNumbers;
    broken.chop(30);
    writePackage(path("broken.xlsx"), {{"_rels/.rels", kRootRels},
                                       {"book/main.xml", kWorkbook},
                                       {"book/_rels/main.xml.rels", kWorkbookRels},
                                       {"book/strings.xml", kStrings},
                                       {"book/sheets/second.xml", broken}});
    const WorkbookReader brokenBook(path("broken.xlsx"));
    EXPECT_THROW(brokenBook.column("Numbers", 2, 1, 100), RuntimeError);
    EXPECT_THROW(brokenBook.column("Other", 1, 1, 100), RuntimeError) << "its part is missing";
}

TEST_F(WorkbookReaderTest, ReadsBackAWorkbookWrittenInTheSameProgram) {
    Workbook workbook;
    Worksheet& sheet = workbook.addSheet("Mobiles");
    sheet.setValue(2, 3, QString("9876543210"));
    sheet.setValue(3, 3, 9123456789.0);
    sheet.setValue(4, 3, QString("9123456789"));
    workbook.saveAs(path("written.xlsx"));

    const WorkbookReader book(path("written.xlsx"));
    EXPECT_EQ(texts(book.column("Mobiles", 3, 1, 4)), QStringList({"2:9876543210", "3:#9123456789", "4:9123456789"}));
}

}  // namespace
}  // namespace kavrol
