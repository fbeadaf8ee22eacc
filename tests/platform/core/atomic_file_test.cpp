#include "platform/core/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QDir>
#include <csignal>

#include "support/temp_folder.h"

namespace {

// Lowers the largest file this process may write, so a write fails part-way as on a full disk.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit lowered = old_;
    lowered.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &lowered);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, previousHandler_);
  }

 private:
  rlimit old_{};
  void (*previousHandler_)(int);
};

TEST(AtomicFileTest, ReplacesWholeFile) {
  testsupport::TempFolder folder;
  const std::string path = folder.write("a.dat", "old");
  ASSERT_TRUE(platform::writeFileAtomically(path, "new contents"));
  EXPECT_EQ(platform::readAllBytes(path), "new contents");
  EXPECT_EQ(platform::readAllBytes(folder.file("none")), std::nullopt);
}

TEST(AtomicFileTest, WriteFailingPartWayKeepsOldFileAndLeavesNoTemporary) {
  testsupport::TempFolder folder;
  const std::string old(100, 'o');
  const std::string path = folder.write("a.dat", old);
  {
    FileSizeLimit limit(4096);
    EXPECT_FALSE(platform::writeFileAtomically(path, std::string(100000, 'n')));
  }
  EXPECT_EQ(folder.read("a.dat"), old);
  EXPECT_EQ(QDir(QString::fromStdString(folder.path())).entryList(QDir::Files), QStringList{"a.dat"});
}

TEST(AtomicFileTest, CancelledWriteKeepsOldFile) {
  testsupport::TempFolder folder;
  const std::string path = folder.write("a.dat", "old");
  {
    platform::AtomicFile file(path);
    ASSERT_TRUE(file.open());
    ASSERT_TRUE(file.write("half"));
  }  // destroyed without commit
  EXPECT_EQ(folder.read("a.dat"), "old");
  EXPECT_EQ(QDir(QString::fromStdString(folder.path())).entryList(QDir::Files), QStringList{"a.dat"});
}

}  // namespace
