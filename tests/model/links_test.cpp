#include "model/links.h"

#include <gtest/gtest.h>

#include "platform/core/link_opener.h"
#include "platform/core/recording_notifier.h"

namespace {

TEST(LinksTest, OpenLinkByKind) {
  const struct {
    const char* kind;
    const char* text;
    const char* opened;  // nullptr: nothing opens, "Error in parameters" shows
  } cases[] = {
      {"EMAIL", "someone@example.org", "mailto:someone@example.org"},
      {"Email", "someone@example.org?subject=Kavelund 2003 & more", "mailto:someone@example.org?subject=Kavelund 2003 & more"},
      {"email", "a@b", "mailto:a@b"},
      {"HTTP", "www.example.org/whatsnew.htm", "http://www.example.org/whatsnew.htm"},
      {"http", "http://www.example.org/", "http://www.example.org/"},
      {"Http", "https://www.example.org/add?x=1", "https://www.example.org/add?x=1"},
      {"HTTP", "HTTPS://www.example.org/", "HTTPS://www.example.org/"},
      {"HTTP", "ftp.example.org", "http://ftp.example.org"},
      {"FTP", "ftp.example.org", nullptr},
      {"", "www.example.org", nullptr},
      {"MAIL", "a@b", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << " " << c.text);
    platform::RecordingLinkOpener opener;
    platform::ScopedLinkOpener scopedOpener(opener);
    platform::RecordingNotifier notifier;
    platform::ScopedNotifier scopedNotifier(notifier);
    const bool ok = model::fnOpenLink(c.kind, c.text);
    if (c.opened) {
      EXPECT_TRUE(ok);
      EXPECT_EQ(opener.opened, std::vector<std::string>{c.opened});
      EXPECT_TRUE(notifier.entries.empty());
    } else {
      EXPECT_FALSE(ok);
      EXPECT_TRUE(opener.opened.empty());
      EXPECT_EQ(notifier.texts(platform::RecordingNotifier::Kind::Information),
                std::vector<std::string>{"Error in parameters"});
    }
  }
}

// Notes whether the hourglass showed while the desktop was asked.
class BusyCheckingOpener final : public platform::LinkOpener {
 public:
  explicit BusyCheckingOpener(const platform::RecordingNotifier& notifier) : notifier_(notifier) {}
  bool open(std::string_view link) override {
    opened.emplace_back(link);
    busyWhileOpening.push_back(notifier_.busyDepth > 0);
    return succeed;
  }
  std::vector<std::string> opened;
  std::vector<bool> busyWhileOpening;
  bool succeed = true;

 private:
  const platform::RecordingNotifier& notifier_;
};

TEST(LinksTest, ShellOpenReportsTheDesktopsAnswerWithTheHourglass) {
  platform::RecordingNotifier notifier;
  platform::ScopedNotifier scopedNotifier(notifier);
  BusyCheckingOpener opener(notifier);
  platform::ScopedLinkOpener scopedOpener(opener);
  EXPECT_GT(model::fnShellOpen("/tmp/readme.txt", "", "", 1), 32);
  opener.succeed = false;
  EXPECT_LE(model::fnShellOpen("http://x", "", "", 1), 32);
  EXPECT_FALSE(model::fnOpenLink("HTTP", "www.example.org"));
  EXPECT_EQ(opener.opened, (std::vector<std::string>{"/tmp/readme.txt", "http://x", "http://www.example.org"}));
  EXPECT_EQ(opener.busyWhileOpening, (std::vector<bool>{true, true, true}));
  EXPECT_EQ(notifier.busyDepth, 0);

  EXPECT_TRUE(model::fnIsWindowsXP());
  EXPECT_FALSE(model::fnIsWindows95());
}

}  // namespace
