#include "model/sectioned_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "platform/core/recording_notifier.h"
#include "support/file_size_limit.h"
#include "support/temp_folder.h"

namespace {

using model::SectionList;

// Three sections as the record files hold them; the last one has no final line end.
const std::string kRecords =
    "[Version]\r\n"
    "Format=0002\r\n"
    "\r\n"
    "[0001]\r\n"
    "Player 1=0012\r\n"
    "Player 2 =0003  \r\n"
    "\r\n"
    "[0002]\r\n"
    "Player 1=0100\r\n"
    "Total=  7  ";

class SectionedFileTest : public ::testing::Test {
 protected:
  std::string file(const std::string& bytes) { return folder.write("records.dat", bytes); }
  std::string contents() const { return folder.read("records.dat"); }
  QStringList filesInFolder() const {
    return QDir(QString::fromStdString(folder.path())).entryList(QDir::Files | QDir::Hidden);
  }

  testsupport::TempFolder folder;
  platform::RecordingNotifier notes;
  platform::ScopedNotifier scoped{notes};
};

TEST(SectionedFileLineTest, LinePositionsPreferALaterLine) {
  struct Case {
    std::string text, start;
    int pos;
  } cases[] = {
      {"A=1\r\nB=2", "B=", 6},
      {"A=1\r\nB=2", "A=", 1},
      {"A=1\r\nA=2", "A=", 6},  // a later line beginning with it wins over the first
      {"XA=1", "A=", 0},
      {"", "A=", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(model::fnLinePos(c.text, c.start), c.pos) << c.text;
  EXPECT_EQ(model::fnKeyLinePos("A=1\r\nKey =2", "Key"), 6);
  EXPECT_EQ(model::fnKeyLinePos("A=1\r\nKey2=2", "Key"), 0);
}

TEST_F(SectionedFileTest, ReadsOneValueWithEitherSpacingAndFromTheLastSection) {
  const std::string path = file(kRecords);
  struct Case {
    const char* section;
    const char* key;
    bool found;
    const char* value;
  } cases[] = {
      {"0001", "Player 1", true, "0012"},
      {"0001", "Player 2", true, "0003"},  // "key =" spacing, trailing blanks dropped
      {"0002", "Total", true, "  7"},      // last line of the file, no line end
      {"0002", "Player 2", false, "dflt"},
      {"0003", "Player 1", false, "dflt"},
      {"Version", "Format", true, "0002"},
  };
  for (const Case& c : cases) {
    std::string value = "junk";
    EXPECT_EQ(model::fnSectionReadValue(path, c.section, value, "dflt", c.key), c.found) << c.section << c.key;
    EXPECT_EQ(value, c.value) << c.section << c.key;
  }
  std::string value;
  EXPECT_FALSE(model::fnSectionReadValue(folder.file("missing.dat"), "0001", value, "d", "Player 1"));
  EXPECT_EQ(value, "d");
  EXPECT_TRUE(notes.entries.empty());
}

TEST_F(SectionedFileTest, ReadsManyValuesUntrimmedAndTellsWhetherAllWereFound) {
  const std::string path = file(kRecords);
  SectionList values;
  EXPECT_TRUE(model::fnSectionReadKeys(path, "0001", {"Player 2", "Player 1"}, values, {"a", "b"}));
  EXPECT_EQ(values, (SectionList{"0003  ", "0012"}));

  // A key of the next section is not taken; the found ones are filled all the same.
  EXPECT_FALSE(model::fnSectionReadKeys(path, "0001", {"Player 1", "Total"}, values, {"a", "b"}));
  EXPECT_EQ(values, (SectionList{"0012", "b"}));
  EXPECT_TRUE(model::fnSectionReadKeys(path, "0002", {"Total"}, values, {"x"}));
  EXPECT_EQ(values, (SectionList{"  7  "}));
  EXPECT_FALSE(model::fnSectionReadKeys(folder.file("missing.dat"), "0001", {"Player 1"}, values, {"d"}));
  EXPECT_EQ(values, (SectionList{"d"}));
}

TEST_F(SectionedFileTest, ListsSectionsAndKeys) {
  const std::string path = file(kRecords);
  SectionList names{"stale"};
  model::fnSectionList(path, names);
  EXPECT_EQ(names, (SectionList{"Version", "0001", "0002"}));
  model::fnSectionListKeys(path, "0001", names);
  EXPECT_EQ(names, (SectionList{"Player 1", "Player 2"}));
  model::fnSectionList(folder.file("missing.dat"), names);
  EXPECT_TRUE(names.empty());
}

TEST_F(SectionedFileTest, SameWidthValueIsWrittenInPlace) {
  const std::string path = file(kRecords);
  ASSERT_TRUE(model::fnSectionWriteValue(path, "0001", "Player 2", "0004  "));
  ASSERT_TRUE(model::fnSectionWriteValue(path, "0002", "Total", "  8  "));
  std::string expected = kRecords;
  expected.replace(expected.find("0003  "), 6, "0004  ");  // after the "=" of "key =", as stored
  expected.replace(expected.find("  7  "), 5, "  8  ");
  EXPECT_EQ(contents(), expected);
}

TEST_F(SectionedFileTest, NewKeyInAMiddleSectionKeepsTheOtherSectionsByteForByte) {
  const std::string path = file(kRecords);
  ASSERT_TRUE(model::fnSectionWriteValue(path, "0001", "Player 3", "0001"));
  EXPECT_EQ(contents(),
            "[Version]\r\nFormat=0002\r\n\r\n"
            "[0001]\r\nPlayer 1=0012\r\nPlayer 2 =0003  \r\nPlayer 3=0001\r\n\r\n"
            "[0002]\r\nPlayer 1=0100\r\nTotal=  7  ");
}

TEST_F(SectionedFileTest, MissingSectionIsAppended) {
  const std::string path = file(kRecords);
  ASSERT_TRUE(model::fnSectionWriteValue(path, "0003", "Player 1", "0002"));
  EXPECT_EQ(contents(), kRecords + "\r\n[0003]\r\nPlayer 1=0002\r\n");
  // Appending to a file that does not exist yet creates it.
  const std::string fresh = folder.file("new.dat");
  ASSERT_TRUE(model::fnSectionAppend(fresh, "0001", {"1", "2"}, {"A", "B"}));
  EXPECT_EQ(folder.read("new.dat"), "\r\n[0001]\r\nA=1\r\nB=2\r\n");
}

TEST_F(SectionedFileTest, HeaderTextInsideAnEarlierValueRedirectsNothing) {
  // A player named "[0001]" stands in the file before the real section.
  const std::string bytes =
      "[0000]\r\nName=[0001]\r\nPlayer 1=x[0001]\r\n\r\n"
      "[0001]\r\nPlayer 1=0012\r\n";
  const std::string path = file(bytes);
  long long offset = -1;
  ASSERT_TRUE(model::fnSectionFind(path, "[0001]", offset));
  EXPECT_EQ(offset, static_cast<long long>(bytes.find("\r\n\r\n[0001]") + 4));
  std::string value;
  EXPECT_TRUE(model::fnSectionReadValue(path, "0001", value, "", "Player 1"));
  EXPECT_EQ(value, "0012");
  SectionList values;
  EXPECT_TRUE(model::fnSectionReadKeys(path, "0001", {"Player 1"}, values, {""}));
  EXPECT_EQ(values, SectionList{"0012"});

  ASSERT_TRUE(model::fnSectionWriteValue(path, "0001", "Player 1", "0013"));
  ASSERT_TRUE(model::fnSectionWriteValue(path, "0001", "Player 2", "0001"));
  EXPECT_EQ(contents(),
            "[0000]\r\nName=[0001]\r\nPlayer 1=x[0001]\r\n\r\n"
            "[0001]\r\nPlayer 1=0013\r\nPlayer 2=0001\r\n\r\n");
}

TEST_F(SectionedFileTest, ValueOfAnotherWidthRewritesTheSectionInsteadOfOverwritingNeighbours) {
  const std::string path = file(kRecords);
  ASSERT_TRUE(model::fnSectionWriteValue(path, "0001", "Player 1", "12345678"));
  EXPECT_EQ(contents(),
            "[Version]\r\nFormat=0002\r\n\r\n"
            "[0001]\r\nPlayer 1=12345678\r\nPlayer 2 =0003  \r\n\r\n"
            "[0002]\r\nPlayer 1=0100\r\nTotal=  7  ");
}

TEST_F(SectionedFileTest, WritesAWholeSectionInPlaceOrRebuildsItKeepingOtherKeys) {
  const std::string path = file(kRecords);
  // The stored keys in their order and widths: only the values change.
  ASSERT_TRUE(model::fnSectionWriteKeys(path, "0002", {"Player 1", "Total"}, {"0101", "  9  "}));
  std::string expected = kRecords;
  expected.replace(expected.find("0100"), 4, "0101");
  expected.replace(expected.find("  7  "), 5, "  9  ");
  EXPECT_EQ(contents(), expected);

  // Another width and a new key: rebuilt, the key not passed is kept.
  ASSERT_TRUE(model::fnSectionWriteKeys(path, "0002", {"Total", "Extra"}, {"10", "x"}));
  EXPECT_EQ(contents(),
            "[Version]\r\nFormat=0002\r\n\r\n"
            "[0001]\r\nPlayer 1=0012\r\nPlayer 2 =0003  \r\n\r\n"
            "[0002]\r\nPlayer 1=0101\r\nTotal=10\r\nExtra=x\r\n\r\n");

  ASSERT_TRUE(model::fnSectionWriteKeys(path, "0009", {"A"}, {"1"}));
  EXPECT_TRUE(contents().ends_with("\r\n\r\n\r\n[0009]\r\nA=1\r\n"));
}

TEST_F(SectionedFileTest, RewriteThatCannotBeWrittenKeepsTheOldFileAndLeavesNoTemporary) {
  const std::string big(20000, 'x');
  const std::string path = file(kRecords);
  {
    testsupport::FileSizeLimit limit(4096);
    EXPECT_FALSE(model::fnSectionRewrite(path, "0001", {big}, {"Player 1"}));
    EXPECT_FALSE(model::fnSectionWriteValue(path, "0002", "Total", big));
  }
  EXPECT_EQ(contents(), kRecords);
  EXPECT_EQ(filesInFolder(), QStringList{"records.dat"});
  ASSERT_EQ(notes.texts(platform::RecordingNotifier::Kind::Information).size(), 2u);
  EXPECT_TRUE(notes.saw("Write error on file\r" + path));
}

TEST_F(SectionedFileTest, RewriteOfTheLastSectionLeavesOneEmptyLine) {
  const std::string path = file("[A]\r\nx=1\r\n\r\n[B]");  // a header as the file's last bytes
  ASSERT_TRUE(model::fnSectionRewrite(path, "B", {"2", "3"}, {"y", "z"}));
  EXPECT_EQ(contents(), "[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\nz=3\r\n\r\n");
  ASSERT_TRUE(model::fnSectionRewrite(path, "A", {}, {}));
  EXPECT_EQ(contents(), "[A]\r\n\r\n[B]\r\ny=2\r\nz=3\r\n\r\n");
}

TEST_F(SectionedFileTest, CreatesAnEmptyFileOnlyWhenMissing) {
  const std::string path = folder.file("empty.dat");
  EXPECT_TRUE(model::fnCreateEmptyFile(path));
  EXPECT_EQ(filesInFolder(), QStringList{"empty.dat"});
  folder.write("empty.dat", "kept");
  EXPECT_FALSE(model::fnCreateEmptyFile(path));
  EXPECT_EQ(folder.read("empty.dat"), "kept");
}

TEST_F(SectionedFileTest, ColumnReplacementChangesOnlyMatchingColumnsAndReportsEveryLine) {
  // A player's name at column 5 of fixed-width lines; the same text elsewhere is left alone.
  const std::string path = file("0001Anna      12\r\n0002Bob       07\r\nAnna0003      01\n0004Anna");
  std::vector<int> progress;
  ASSERT_TRUE(model::fnReplaceColumnInLines(path, 5, "Anna", [&](int n) { progress.push_back(n); }, "Hanna"));
  EXPECT_EQ(contents(), "0001Hanna      12\r\n0002Bob       07\r\nAnna0003      01\r\n0004Hanna\r\n");
  EXPECT_EQ(progress, (std::vector<int>{1, 2, 3, 4}));

  EXPECT_TRUE(model::fnReplaceColumnInLines(path, 0, "0001", nullptr, "9999"));  // no column: no change
  EXPECT_EQ(contents(), "0001Hanna      12\r\n0002Bob       07\r\nAnna0003      01\r\n0004Hanna\r\n");
  EXPECT_FALSE(model::fnReplaceColumnInLines(folder.file("missing.dat"), 1, "a", nullptr, "b"));
  EXPECT_EQ(notes.busyDepth, 0);
}

TEST_F(SectionedFileTest, AFolderWhereTheFileShouldBeReadsAsMissingAndIsNeverReplaced) {
  const std::string path = folder.file("records.dat");
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(path)));
  std::string value;
  EXPECT_FALSE(model::fnSectionReadValue(path, "0001", value, "d", "k"));
  EXPECT_EQ(value, "d");
  EXPECT_FALSE(model::fnSectionWriteValue(path, "0001", "k", "v"));
  EXPECT_TRUE(notes.saw("Error creating temp file."));
  EXPECT_TRUE(QFileInfo(QString::fromStdString(path)).isDir());
}

}  // namespace
