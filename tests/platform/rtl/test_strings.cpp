#include <gtest/gtest.h>

#include "platform/rtl/StrUtils.h"
#include "platform/rtl/SysUtils.h"

using namespace rtl;

namespace {

TEST(Utf8, LengthAndCopyCountCharacters) {
    struct Case {
        std::string actual, expected;
    } cases[] = {
        {Copy("ação", 2, 2), "çã"},      {Copy("ação", 0, 2), "aç"}, // an index below 1 starts at 1
        {Copy("ação", 4, 10), "o"},      {Copy("ação", 5, 1), ""},
        {Copy("ação", 2, -1), ""},       {Copy("ação", 3), "ão"},
        {LeftStr("ação", 2), "aç"},      {RightStr("ação", 2), "ão"},
        {RightStr("ação", 9), "ação"},   {MidStr("São Paulo", 5, 5), "Paulo"},
        {ReverseString("ação"), "oãça"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.actual, c.expected);
    EXPECT_EQ(Length("ação"), 4);
    EXPECT_EQ(Length(""), 0);
    EXPECT_EQ(Length("€"), 1);
    // Malformed bytes count one each and are never split or lost.
    EXPECT_EQ(Length("\xC3"), 1);
    EXPECT_EQ(Length("a\xFF"
                     "b"),
              3);
    EXPECT_EQ(Copy("a\xC3", 2, 1), "\xC3");
}

TEST(Utf8, PositionsAndEdits) {
    EXPECT_EQ(Pos("ã", "ação"), 3);
    EXPECT_EQ(Pos("o", "ação"), 4);
    EXPECT_EQ(Pos("x", "ação"), 0);
    EXPECT_EQ(Pos("", "ação"), 0);
    EXPECT_EQ(PosEx("a", "banana", 3), 4);
    EXPECT_EQ(PosEx("a", "banana", 7), 0);
    EXPECT_EQ(PosEx("ã", "ãbcã", 2), 4);
    std::string s = "ação";
    Delete(s, 2, 2);
    EXPECT_EQ(s, "ao");
    Insert("çã", s, 2);
    EXPECT_EQ(s, "ação");
    Insert("!", s, 99);
    EXPECT_EQ(s, "ação!");
}

TEST(Strings, TrimAndCase) {
    EXPECT_EQ(Trim("\t  x y \r\n"), "x y");
    EXPECT_EQ(TrimLeft("  x "), "x ");
    EXPECT_EQ(TrimRight("  x "), "  x");
    EXPECT_EQ(Trim("  ação  "), "ação");
    EXPECT_EQ(UpperCase("ação"), "AçãO"); // ASCII only, like the platform
    EXPECT_EQ(AnsiUpperCase("ação é ü ÿ"), "AÇÃO É Ü Ÿ");
    EXPECT_EQ(AnsiLowerCase("ÇÃÉÕÜ ABC"), "çãéõü abc");
    EXPECT_TRUE(AnsiSameText("AÇÃO", "ação"));
    EXPECT_FALSE(AnsiSameText("acao", "ação"));
    EXPECT_TRUE(SameText("Data_Base", "DATA_BASE"));
}

// Comparing in place answers what comparing the upper-case copies answers, stray bytes and
// differing byte lengths included.
TEST(Strings, SameTextAgreesWithUpperCaseCopies) {
    const char* texts[] = {
        "",  "a",  "A",    "ab",   "Código", "CÓDIGO", "código ",  "codigo",           "ÿ",
        "Ÿ", "ŸX", "\xE9", "\xC9", "É",      "\xC3",   "\xC3\x89", "\xF0\x9F\x98\x80", "\xF0\x9F"};
    for (const char* a : texts)
        for (const char* b : texts)
            EXPECT_EQ(AnsiSameText(a, b), AnsiUpperCase(a) == AnsiUpperCase(b)) << a << " / " << b;
}

TEST(Strings, CollationSortsAccentsWithTheirLetter) {
    EXPECT_LT(AnsiCompareText("Ábaco", "abelha"), 0);
    EXPECT_LT(AnsiCompareText("abelha", "Zebra"), 0);
    EXPECT_LT(AnsiCompareText("acao", "ação"), 0);
    EXPECT_EQ(AnsiCompareText("AÇÃO", "ação"), 0);
    EXPECT_NE(AnsiCompareStr("AÇÃO", "ação"), 0);
    EXPECT_GT(CompareText("b", "A"), 0);
}

TEST(Strings, StringReplaceFlags) {
    struct Case {
        std::string text, from, to;
        TReplaceFlags flags;
        std::string expected;
    } cases[] = {
        {"Ação AÇÃO ação", "ação", "x", {rfReplaceAll, rfIgnoreCase}, "x x x"},
        {"Ação AÇÃO ação", "ação", "x", {rfReplaceAll}, "Ação AÇÃO x"},
        {"a-a-a", "a", "b", {}, "b-a-a"},
        {"a-a-a", "A", "b", {rfIgnoreCase}, "b-a-a"},
        {"aaa", "aa", "a", {rfReplaceAll}, "aa"}, // no rescanning of what was put in
        {"abc", "", "x", {rfReplaceAll}, "abc"},
        {"O'Brien", "'", "''", {rfReplaceAll}, "O''Brien"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StringReplace(c.text, c.from, c.to, c.flags), c.expected) << c.text;
}

TEST(Strings, QuotingAndBuilding) {
    EXPECT_EQ(QuotedStr("it's"), "'it''s'");
    EXPECT_EQ(QuotedStr(""), "''");
    EXPECT_EQ(AnsiDequotedStr("'it''s'", '\''), "it's");
    EXPECT_EQ(AnsiDequotedStr("plain", '\''), "plain");
    EXPECT_EQ(StringOfChar('0', 3), "000");
    EXPECT_EQ(StringOfChar('0', -1), "");
    EXPECT_EQ(StringOfChar("ç", 2), "çç");
    EXPECT_EQ(IntToStr(-42), "-42");
    EXPECT_TRUE(ContainsText("Nota Fiscal Eletrônica", "ELETRÔNICA"));
    EXPECT_TRUE(StartsText("nf", "NFe"));
    EXPECT_TRUE(EndsStr(".xml", "nota.xml"));
    EXPECT_EQ(IndexText("SAÍDA", {"entrada", "saída"}), 1);
    EXPECT_EQ(SplitString("a;b;;c", ";"), (std::vector<std::string>{"a", "b", "", "c"}));
}

TEST(Files, NamePieces) {
    struct Case {
        std::string name, path, dir, file, ext, changed;
    } cases[] = {
        {"/tmp/notas/nota.xml", "/tmp/notas/", "/tmp/notas", "nota.xml", ".xml", "/tmp/notas/nota.pdf"},
        {"C:\\Notas\\nota.tar.gz", "C:\\Notas\\", "C:\\Notas", "nota.tar.gz", ".gz",
         "C:\\Notas\\nota.tar.pdf"},
        {"semext", "", "", "semext", "", "semext.pdf"},
        {"/dir.d/arquivo", "/dir.d/", "/dir.d", "arquivo", "", "/dir.d/arquivo.pdf"},
        {"/raiz", "/", "/", "raiz", "", "/raiz.pdf"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ExtractFilePath(c.name), c.path) << c.name;
        EXPECT_EQ(ExtractFileDir(c.name), c.dir) << c.name;
        EXPECT_EQ(ExtractFileName(c.name), c.file) << c.name;
        EXPECT_EQ(ExtractFileExt(c.name), c.ext) << c.name;
        EXPECT_EQ(ChangeFileExt(c.name, ".pdf"), c.changed) << c.name;
    }
    EXPECT_EQ(IncludeTrailingPathDelimiter("/tmp"), "/tmp/");
    EXPECT_EQ(IncludeTrailingPathDelimiter("/tmp/"), "/tmp/");
    EXPECT_EQ(ExcludeTrailingPathDelimiter("/tmp/"), "/tmp");
}

TEST(Files, DirectoriesAndFiles) {
    std::string base = GetTempFileName("rtl");
    ASSERT_TRUE(FileExists(base));
    ASSERT_TRUE(DeleteFile(base));
    std::string deep = base + "/a/b/c";
    EXPECT_FALSE(DirectoryExists(deep));
    EXPECT_TRUE(ForceDirectories(deep));
    EXPECT_TRUE(DirectoryExists(deep));
    EXPECT_FALSE(FileExists(deep));      // a directory is not a file
    EXPECT_TRUE(ForceDirectories(deep)); // already there
    EXPECT_TRUE(RemoveDir(deep));
    EXPECT_TRUE(RemoveDir(base + "/a/b"));
    EXPECT_TRUE(RemoveDir(base + "/a"));
    EXPECT_TRUE(RemoveDir(base));
    EXPECT_EQ(GetTempDir().back(), '/');
}

} // namespace
