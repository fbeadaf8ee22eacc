#pragma once
// Opens web pages, new mails and documents in the desktop's own programs. The program installs
// the Qt opener; tests a recorder.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class LinkOpener {
 public:
  virtual ~LinkOpener() = default;
  // Opens a URL ("http://...", "mailto:...") or a file path; true when the desktop took it.
  virtual bool open(std::string_view link) = 0;
};

// The opener in use; until one is installed, nothing opens and every call fails.
LinkOpener& linkOpener();
// Installs `opener` (not owned); nullptr restores the failing one.
void setLinkOpener(LinkOpener* opener);

class RecordingLinkOpener final : public LinkOpener {
 public:
  bool open(std::string_view link) override {
    opened.emplace_back(link);
    return succeed;
  }
  std::vector<std::string> opened;
  bool succeed = true;
};

class ScopedLinkOpener {
 public:
  explicit ScopedLinkOpener(LinkOpener& opener) : previous_(&linkOpener()) { setLinkOpener(&opener); }
  ~ScopedLinkOpener() { setLinkOpener(previous_); }
  ScopedLinkOpener(const ScopedLinkOpener&) = delete;
  ScopedLinkOpener& operator=(const ScopedLinkOpener&) = delete;

 private:
  LinkOpener* previous_;
};

}  // namespace platform
