#pragma once
// The program's help: HTML pages beside the program ("help/<topic>.html"), shown in the program's
// own help windows, and the small rules window of a customized game. The program installs the Qt
// viewer; tests a recorder.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The help window that shows the rules of the games.
inline constexpr std::string_view kRulesHelpWindow = "rules";
// Help topics of game rules: this plus the game's id.
inline constexpr int kRulesTopicBase = 3000;

// The rules window of a customized game: its rules beside its base game's, for the three groups
// customized games most often change. Texts are model bytes (Latin-1). Each pair holds the
// customized game's value first, the base game's second; "-" when the group cannot be customized.
struct CustomRulesPage {
  std::string caption;        // "Help [" + name + "]"
  std::string gameFrom;       // the base game's name
  std::string gameFromRules;  // the base game's name + " rules": the caption of the rules button's row
  std::string customName;     // heads the customized game's column
  std::string baseName;       // heads the base game's column
  std::array<std::string, 2> cardsPerTurn;
  std::array<std::string, 2> redeals;
  std::array<std::string, 2> tableauSpaces;
  int baseTopic = 0;  // the help topic the "&Rules" button opens: the base game's rules
  bool operator==(const CustomRulesPage&) const = default;
};

class HelpViewer {
 public:
  virtual ~HelpViewer() = default;
  // Shows the topic's page in the named help window; a missing page shows a note that there is
  // no help for it, never an error box.
  virtual void showTopic(std::string_view window, int topic) = 0;
  // Shows the customized game's rules window modally.
  virtual void showCustomRules(const CustomRulesPage& page) = 0;
};

// The viewer in use; one that shows nothing until the program or a test installs another.
HelpViewer& helpViewer();
// Installs `viewer` (not owned); nullptr restores the silent one.
void setHelpViewer(HelpViewer* viewer);

// Records what would be shown.
class RecordingHelpViewer final : public HelpViewer {
 public:
  struct Topic {
    std::string window;
    int topic = 0;
    bool operator==(const Topic&) const = default;
  };
  void showTopic(std::string_view window, int topic) override { topics.push_back({std::string(window), topic}); }
  void showCustomRules(const CustomRulesPage& page) override { customPages.push_back(page); }

  std::vector<Topic> topics;
  std::vector<CustomRulesPage> customPages;
};

// Installs a viewer for the lifetime of the object and restores the previous one.
class ScopedHelpViewer {
 public:
  explicit ScopedHelpViewer(HelpViewer& viewer) : previous_(&helpViewer()) { setHelpViewer(&viewer); }
  ~ScopedHelpViewer() { setHelpViewer(previous_); }
  ScopedHelpViewer(const ScopedHelpViewer&) = delete;
  ScopedHelpViewer& operator=(const ScopedHelpViewer&) = delete;

 private:
  HelpViewer* previous_;
};

}  // namespace platform
