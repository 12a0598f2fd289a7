/*
 * Checks ProgramData: which texts parse as a document, how typed values are read from an element,
 * which version elements count as newer, and that storing a whole document leaves the same table
 * rows as inserting its elements one by one.
 */
#include "sync_fixture.h"

#include "db/giocaonline_store.h"
#include "sync/program_data.h"

#include <QJsonValue>

TEST(ProgramData, OnlyAJsonArrayOfObjectsIsADocument)
{
    // Refused: empty text, non-JSON, a lone object, arrays holding non-objects, a truncated array
    // and an HTML page.
    const char* refused[] = {"", "not json", "{\"TB01_ID\": 0}", "[1, 2]", "[{\"a\":1}, \"x\"]",
                             "[{\"a\":1}", "<html>error</html>"};
    for (const char* text : refused)
        EXPECT_FALSE(ProgramData::Parse(QString::fromUtf8(text)).has_value()) << text;
    EXPECT_EQ(ProgramData::Parse(QStringLiteral("[]"))->size(), 0);
    // An empty object still counts as an element.
    EXPECT_EQ(ProgramData::Parse(QStringLiteral("[{\"TB01_ID\": 1}, {}]"))->size(), 2);
}

TEST(ProgramData, ReadsTheValuesOfAnElement)
{
    const auto elements = ProgramData::Parse(QStringLiteral(
        R"([{"TB01_ID": 7, "TB01_DATAREG": "2024-02-15 20:30:05", "TB01_DATAMOD": null,
             "TB01_CODICE": "GIOCA", "TB01_URL": "https://example.org/gioca",
             "TB01_HTMLFOCUS_WIN": 1, "TB01_HTMLFOCUS_MAC": "2", "TB01_INITIALTABS_WIN": 3}])"));
    ASSERT_TRUE(elements.has_value());
    const QJsonObject e = elements->at(0).toObject();
    EXPECT_EQ(ProgramData::ReadInteger(e, QStringLiteral("TB01_ID")), 7);
    // A numeric string reads as its number, and an absent key as 0.
    EXPECT_EQ(ProgramData::ReadInteger(e, QStringLiteral("TB01_HTMLFOCUS_MAC")), 2);
    EXPECT_EQ(ProgramData::ReadInteger(e, QStringLiteral("TB01_INITIALTABS_MAC")), 0);
    EXPECT_EQ(ProgramData::ReadText(e, QStringLiteral("TB01_CODICE")), QStringLiteral("GIOCA"));
    EXPECT_EQ(ProgramData::ReadDateTime(e, QStringLiteral("TB01_DATAREG")),
              QDateTime(QDate(2024, 2, 15), QTime(20, 30, 5)));
    // Both a null value and an absent key give no date.
    EXPECT_FALSE(ProgramData::ReadDateTime(e, QStringLiteral("TB01_DATAMOD")).has_value());
    EXPECT_FALSE(ProgramData::ReadDateTime(e, QStringLiteral("TB01_NONE")).has_value());
}

TEST(ProgramData, NewerVersionsComeFromEveryVersionElement)
{
    const auto elements = ProgramData::Parse(QStringLiteral(
        R"([{"TB01_ID": 0, "TB01_URL": " 5.11 "}, {"TB01_ID": 1, "TB01_URL": "9.99"},
            {"TB01_ID": 0, "TB01_URL": "5.10"}, {"TB01_ID": 0, "TB01_URL": "5.9"},
            {"TB01_ID": 0, "TB01_URL": "6.00"}, {"TB01_ID": 0, "TB01_URL": "v7.00"}, {"TB01_ID": 0, "TB01_URL": "nan"}])"));
    ASSERT_TRUE(elements.has_value());
    // Only elements with TB01_ID 0 count, and the blanks around 5.11 are dropped; 5.10, 5.9 and
    // the non-numeric texts are not expected, and against 600 even 6.00 is not newer.
    EXPECT_EQ(ProgramData::NewerVersions(*elements, 510), (QStringList{QStringLiteral("5.11"), QStringLiteral("6.00")}));
    EXPECT_TRUE(ProgramData::NewerVersions(*elements, 600).isEmpty());
}

TEST(ProgramData, ADocumentIsStoredAsItsLinksOneAfterTheOther)
{
    // Codes stored already (one with blanks), codes the document gives twice, new codes.
    const auto elements = ProgramData::Parse(QStringLiteral(
        R"([{"TB01_ID": 1, "TB01_CODICE": "A", "TB01_URL": "a1"}, {"TB01_ID": 2, "TB01_CODICE": " B ", "TB01_URL": "b1"},
            {"TB01_ID": 3, "TB01_CODICE": "C", "TB01_URL": "c1"}, {"TB01_ID": 4, "TB01_CODICE": "C\t", "TB01_URL": "c2"},
            {"TB01_ID": 5, "TB01_CODICE": "A", "TB01_URL": "a2"}, {"TB01_ID": 6, "TB01_CODICE": "D", "TB01_URL": "d1"}])"));
    ASSERT_TRUE(elements.has_value());
    // Both archives get the same three stored rows, then one takes the document at once and the
    // other element by element; their rows, rowid included, must match.
    SyncArchive whole;
    SyncArchive oneByOne;
    for (SyncArchive* archive : {&whole, &oneByOne}) {
        for (const QString& code : {QStringLiteral("B"), QStringLiteral("  A"), QStringLiteral("E")}) {
            TB01_GIOCAONLINE stored;
            stored.TB01_ID = 9;
            stored.TB01_CODICE = code;
            stored.TB01_URL = QStringLiteral("old");
            ASSERT_TRUE(mDB::InsertUpdate_TB01(archive->db, stored));
        }
    }
    ASSERT_TRUE(ProgramData::Store(whole.db, *elements));
    for (const QJsonValue& element : *elements)
        ASSERT_TRUE(mDB::InsertUpdate_TB01(oneByOne.db, ProgramData::ToGiocaOnline(element.toObject())));

    const QString rows = QStringLiteral("select rowid, * from TB01_GIOCAONLINE order by rowid");
    EXPECT_EQ(whole.dump(rows), oneByOne.dump(rows));
    // Expected rows: stored B and A are updated in place by the matching elements, the later
    // element winning, so A ends as 5 a2 and C as 4 c2; E keeps its old row and D is appended.
    EXPECT_EQ(whole.dump(QStringLiteral("select '[' || TB01_CODICE || ']' || TB01_ID || TB01_URL from TB01_GIOCAONLINE "
                                        "order by rowid")),
              QStringLiteral("[ B ]2b1\n[A]5a2\n[E]9old\n[C\t]4c2\n[D]6d1"));
}
