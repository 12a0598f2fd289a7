#include "sync/program_data.h"

#include <gtest/gtest.h>

TEST(ProgramData, OnlyAJsonArrayOfObjectsIsADocument)
{
    const char* refused[] = {"", "not json", "{\"TB01_ID\": 0}", "[1, 2]", "[{\"a\":1}, \"x\"]",
                             "[{\"a\":1}", "<html>error</html>"};
    for (const char* text : refused)
        EXPECT_FALSE(ProgramData::Parse(QString::fromUtf8(text)).has_value()) << text;
    EXPECT_EQ(ProgramData::Parse(QStringLiteral("[]"))->size(), 0);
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
    EXPECT_EQ(ProgramData::ReadInteger(e, QStringLiteral("TB01_HTMLFOCUS_MAC")), 2);
    EXPECT_EQ(ProgramData::ReadInteger(e, QStringLiteral("TB01_INITIALTABS_MAC")), 0);
    EXPECT_EQ(ProgramData::ReadText(e, QStringLiteral("TB01_CODICE")), QStringLiteral("GIOCA"));
    EXPECT_EQ(ProgramData::ReadDateTime(e, QStringLiteral("TB01_DATAREG")),
              QDateTime(QDate(2024, 2, 15), QTime(20, 30, 5)));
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
    EXPECT_EQ(ProgramData::NewerVersions(*elements, 510), (QStringList{QStringLiteral("5.11"), QStringLiteral("6.00")}));
    EXPECT_TRUE(ProgramData::NewerVersions(*elements, 600).isEmpty());
}
